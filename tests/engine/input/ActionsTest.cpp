/*
 * Checks how keys, fingers and gamepads become the down, up, performed and canceled events of
 * actions, whose maps can be switched on and off. Each action is defined with its map and
 * bindings, and its downs and ups are noted by name in one shared list, so the order across
 * actions can be compared. A map has to be enabled before its actions hear anything. The last test
 * leaves actions aside and follows the rumble from one gamepad to another.
 */
#include "engine/input/Actions.h"

#include "support/TestInput.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace TestInput;
using testing::ElementsAre;
using testing::IsEmpty;

class ActionsTest : public WorldTest {
 protected:
  Action& Watch(std::string name, std::string map, std::vector<Binding> bindings, float holdSeconds = 0) {
    Action& action = actions.Define({++lastId, name, {map}, std::move(bindings), holdSeconds});
    // The name is captured by copy, because the subscription outlives this call.
    action.OnDown.Subscribe(&world, [=, this](const ActionEvent&) { heard.push_back(name + " down"); });
    action.OnUp.Subscribe(&world, [=, this](const ActionEvent&) { heard.push_back(name + " up"); });
    return action;
  }
  // Empties the list, so that the next check sees just what came after this one.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Actions& actions = Actions::Current();
  Input& input = Input::Current();
  std::vector<std::string> heard;
  int lastId = 0;
};

TEST_F(ActionsTest, AHeldKeyIsReleasedByItsMapAndNeverPressedByIt) {
  const Action& walk = Watch("walk", "Play", {{Key::D}, {Key::A, -1}});
  actions.SetMapEnabled("Play", true);
  Hold(Key::A);
  actions.SetMapEnabled("Play", false);
  // The value drops at once, before any step, though the key is still down.
  EXPECT_EQ(walk.Value(), 0);
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("walk down", "walk up"));

  actions.SetMapEnabled("Play", true);
  Step(2);
  // The held key counts for the value again, yet neither the enabling nor the later release is
  // heard as a press or its end.
  EXPECT_EQ(walk.Value(), -1);
  Release(Key::A);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ActionsTest, APressThatSwitchesMapsReachesNeitherTheNewMapNorTheRestOfTheOld) {
  Action& talk = Watch("talk", "Play", {{Key::E}});
  Watch("open", "Play", {{Key::E}});
  Watch("say", "Dialog", {{Key::E}});
  // Switches maps in the midst of handling the press, while "open" and "say" are bound to the same
  // key.
  talk.OnDown.Subscribe(&world, [&](const ActionEvent&) {
    actions.SetMapEnabled("Play", false);
    actions.SetMapEnabled("Dialog", true);
  });
  actions.SetMapEnabled("Play", true);
  Press(Key::E);
  // Leaves open what talk itself reports, and clears the list for the second press.
  EXPECT_THAT(TakeHeard(), testing::Not(testing::Contains(testing::AnyOf("open down", "say down"))));
  Press(Key::E);
  EXPECT_THAT(TakeHeard(), ElementsAre("say down", "say up"));
}

TEST_F(ActionsTest, PressesShorterThanAFrameAreAllSeen) {
  Watch("say", "Dialog", {{Key::E}});
  actions.SetMapEnabled("Dialog", true);
  // All four changes are queued before a single step runs, so reading just the key's final state
  // would miss both presses.
  for (const bool down : {true, false, true, false}) input.Post(KeyEvent{Key::E, down});
  Step(4);
  EXPECT_THAT(heard, ElementsAre("say down", "say up", "say down", "say up"));
}

TEST_F(ActionsTest, ATriggerDoesNotChatterAndLetsGoWhenItsGamepadIsUnplugged) {
  Watch("run", "Play", {{GamepadAxis::RightTrigger}});
  actions.SetMapEnabled("Play", true);
  // So slight a pull does not make the gamepad the device last used.
  Tilt(GamepadAxis::RightTrigger, 0.3f);
  EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard);
  // The dip to 0.48 must not release what 0.52 pressed, or a second "run down" would be heard.
  for (const float value : {0.52f, 0.48f, 0.52f}) Tilt(GamepadAxis::RightTrigger, value);
  EXPECT_EQ(input.LastDevice(), InputDevice::Gamepad);
  UnplugGamepad();
  EXPECT_THAT(heard, ElementsAre("run down", "run up"));
  EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard);
}

TEST_F(ActionsTest, ASecondFingerIsAPressOfItsOwn) {
  Watch("examine", "Play", {{AnyFinger{}}});
  actions.SetMapEnabled("Play", true);
  FingerDown({10, 10}, 1);
  Tap({200, 90}, 2);
  // No up is heard between or after them, since the first finger still rests on the screen when
  // the second lifts.
  EXPECT_THAT(heard, ElementsAre("examine down", "examine down"));
  Step();
  ASSERT_EQ(input.Pointers().size(), 1);
  EXPECT_EQ(input.Pointers()[0].position, Vec2(10, 10));
}

TEST_F(ActionsTest, AHoldIsPerformedOnceOrCanceled) {
  Action& hold = Watch("hold", "Play", {{Key::H}}, 0.5f);
  std::vector<std::string> outcomes;
  hold.OnPerformed.Subscribe(&world, [&](const ActionEvent&) { outcomes.push_back("performed"); });
  hold.OnCanceled.Subscribe(&world, [&](const ActionEvent&) { outcomes.push_back("canceled"); });
  actions.SetMapEnabled("Play", true);
  // 0.4 seconds falls short of the 0.5 needed and is canceled; 2.0 is four times as long, yet
  // performs once and is not canceled by the release.
  for (const double seconds : {0.4, 2.0}) {
    Hold(Key::H);
    StepSeconds(seconds);
    Release(Key::H);
  }
  EXPECT_THAT(outcomes, ElementsAre("canceled", "performed"));
}

TEST_F(ActionsTest, RumbleMovesToTheGamepadInHand) {
  std::vector<std::pair<int, float>> motors;
  input.rumble = [&](int id, float low, float) { motors.emplace_back(id, low); };
  input.Post(GamepadConnectedEvent{4});
  input.Post(GamepadConnectedEvent{7});
  Step();
  input.SetMotorSpeeds(0.5f, 0.5f);
  input.Post(GamepadButtonEvent{7, GamepadButton::South, true});
  Step();
  // Gamepad 4 has the motors until a button of 7 is pressed; then 4 is stilled before 7 takes over
  // the same speed.
  EXPECT_THAT(motors, ElementsAre(std::pair(4, 0.5f), std::pair(4, 0.f), std::pair(7, 0.5f)));
}

}  // namespace
}  // namespace engine
