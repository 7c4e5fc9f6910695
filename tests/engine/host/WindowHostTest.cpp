/*
 * Drives a real window host on SDL's dummy video driver and checks how SDL events reach the
 * engine's input. A frame queues events, polls them, steps the world and draws, so a test can read
 * the input right after it. The last test needs neither window nor world: it feeds frame times to
 * a pacer and counts the steps it gives back.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include "engine/graphics/Screen.h"
#include "engine/host/FramePacer.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class WindowHostTest : public WorldTest {
 protected:
  WindowHostTest() {
    // In the environment, since closing a window host forgets all hints.
    SDL_setenv(SDL_HINT_VIDEODRIVER, "dummy", 1);
    SDL_setenv(SDL_HINT_RENDER_DRIVER, "software", 1);
    // Without this, SDL drops gamepad events while no window has the focus.
    SDL_setenv(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", 1);
  }

  void Frame(WindowHost& host, std::vector<SDL_Event> events = {}) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    host.PollEvents();
    Step();
    host.Draw();
  }

  Input& input = Input::Current();
};

TEST_F(WindowHostTest, KeysFingersAndGamepadsArriveInTheEnginesTerms) {
  WindowHost host({.size = Vec2i(640, 360)});
  Frame(host, {{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_KP_7}}},
               {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25f, .y = 0.25f}}});
  EXPECT_TRUE(input.Keys().IsHeld(Key::Digit7));
  ASSERT_EQ(input.Pointers().size(), 1);
  // SDL measures down from the top, the engine up from the bottom: 0.25 * 640 = 160, and (1 -
  // 0.25) * 360 = 270.
  EXPECT_EQ(input.Pointers()[0].position, Vec2(160, 270));

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  // The host has to open the new device first, since SDL finds a joystick by its instance only
  // once it is open.
  Frame(host);
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  Frame(host);
  ASSERT_TRUE(input.CurrentGamepad());
  EXPECT_TRUE(input.CurrentGamepad()->buttons.IsHeld(GamepadButton::South));
  // SDL's least value is the stick pushed up, which is +1 here.
  EXPECT_EQ(input.CurrentGamepad()->Axis(GamepadAxis::LeftY), 1);

  const auto connected = input.Gamepads().size();
  SDL_JoystickDetachVirtual(device);
  Frame(host);
  EXPECT_EQ(input.Gamepads().size(), connected - 1);

  Frame(host, {{.type = SDL_QUIT}});
  EXPECT_TRUE(world.HasQuit());
}

TEST_F(WindowHostTest, TheSettingsSizeTheWindowUnlessTheCommandLineHas) {
  Screen::Request({.factor = 2});
  for (const auto& size : {std::optional<Vec2i>(), std::optional(Vec2i(800, 600))}) {
    WindowHost host({.size = size});
    Frame(host);
    EXPECT_EQ(Screen::Size(), size.value_or(Vec2i(640, 360)));
  }
}

TEST(FramePacerTest, KeepsSixtyStepsASecondAtAnyRateAndDropsALongStall) {
  for (const int rate : {24, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.StepsFor(1.0 / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
  }

  FramePacer pacer;
  // Five seconds would be 300 steps, but a stall is cut to six.
  EXPECT_EQ(pacer.StepsFor(5), 6);
  // Plain accumulation would stumble here: 0.026 leaves 0.0093 after a step, and 0.0073 more is
  // just short of 1/60.
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.StepsFor(frame % 2 ? 0.0073 : 0.026), 1);
}

}  // namespace
}  // namespace engine
