/*
 * Turns each device action into an event that is posted to the current input and followed at once
 * by one step of the world, so that its effect can be checked when the call returns. Gamepad
 * events take a longer path, which first plugs a gamepad in where there is none. Presses, taps and
 * clicks are made of the single actions, so they take a frame for each.
 */
#include "support/TestInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

namespace engine::TestInput {
namespace {

constexpr int kGamepad = 0;

void Send(InputEvent event) {
  Input::Current().Post(std::move(event));
  World::Current().Step();
}

void SendFromGamepad(InputEvent event) {
  // Plugging in is itself sent with a step, so the first use of a gamepad takes one frame more.
  if (!Input::Current().CurrentGamepad()) PlugGamepad();
  Send(std::move(event));
}

}  // namespace

void Hold(Key key) { Send(KeyEvent{key, true}); }
void Release(Key key) { Send(KeyEvent{key, false}); }
void Type(std::string text) { Send(TextEvent{std::move(text)}); }

void Press(Key key) {
  Hold(key);
  Release(key);
}

void Hold(GamepadButton button) { SendFromGamepad(GamepadButtonEvent{kGamepad, button, true}); }
void Release(GamepadButton button) { SendFromGamepad(GamepadButtonEvent{kGamepad, button, false}); }
void Tilt(GamepadAxis axis, float value) { SendFromGamepad(GamepadAxisEvent{kGamepad, axis, value}); }
void PlugGamepad(GamepadFamily family) { Send(GamepadConnectedEvent{kGamepad, "Test gamepad", family}); }
void UnplugGamepad() { Send(GamepadDisconnectedEvent{kGamepad}); }

void Press(GamepadButton button) {
  Hold(button);
  Release(button);
}

void FingerDown(Vec2 position, int finger) { Send(TouchEvent{TouchEvent::Kind::Down, finger, position}); }
void FingerMove(Vec2 position, int finger) { Send(TouchEvent{TouchEvent::Kind::Move, finger, position}); }

void FingerUp(int finger) {
  const auto& pointers = Input::Current().Pointers();
  // The finger lifts where it last was, so a position is needed only when it goes down or moves.
  const auto pointer = std::ranges::find(pointers, finger, &Pointer::id);
  if (pointer == pointers.end()) throw std::logic_error("That finger is not down");
  Send(TouchEvent{TouchEvent::Kind::Up, finger, pointer->position});
}

void Tap(Vec2 position, int finger) {
  FingerDown(position, finger);
  FingerUp(finger);
}

void Click(Vec2 position) {
  Send(MouseMoveEvent{position});
  Send(MouseButtonEvent{MouseButton::Left, true});
  Send(MouseButtonEvent{MouseButton::Left, false});
}

Vec2 CentreOf(const Object& object) { return VisibleScreenRectOf(object).Centre(); }

}  // namespace engine::TestInput
