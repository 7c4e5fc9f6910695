/*
 * Queues the events that hosts post and applies them once per frame, so that the rest of the world
 * sees a steady state between polls. Poll clears what lasts a single frame, then applies events in
 * order until an Apply overload refuses one. A refusal means that the control has already changed
 * in this frame, and the event waits at the head of the queue for the next. Along the way Use
 * keeps track of the device and gamepad family that the player used last and reports changes.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {
namespace {

/// A stick that merely drifts must not take the prompts away from the keyboard.
constexpr float kDeliberateDeflection = 0.5f;

}  // namespace

Input& Input::Current() { return PerWorld<Input>(); }

Input::Input() {
  World::Current().OnPhase(Phase::Input, [this] { Poll(); });
}

void Input::Poll() {
  keys_.changed_.reset();
  typed_.reset();
  text_.clear();
  mouseButtons_.changed_.reset();
  wheel_ = 0;
  for (Gamepad& gamepad : gamepads_) gamepad.buttons.changed_.reset();
  // A lifted finger stays for one frame, so that its wentUp can be seen. The mouse outlasts its
  // clicks.
  std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.wentUp && !pointer.IsMouse(); });
  // Members that are not named here, such as delta and wentDown, fall back to their defaults.
  for (Pointer& pointer : pointers_)
    pointer = {.id = pointer.id, .position = pointer.position, .isDown = pointer.isDown};

  // If a key goes down and up between two polls, the press is applied now and the release in the
  // next frame, so a quick tap is not lost. Everything behind a refused event waits as well, which
  // keeps the order.
  while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
    queue_.pop_front();
  }
}

template <class Button>
bool Input::Set(Buttons<Button>& buttons, Button button, bool down) {
  // No change means nothing to do, and the event counts as applied. This must come before the
  // refusal, or a repeated key would hold up the queue.
  if (buttons.IsHeld(button) == down) return true;
  if (buttons.Changed(button)) return false;
  buttons.held_[buttons.Index(button)] = down;
  buttons.changed_[buttons.Index(button)] = true;
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  if (!Set(keys_, event.key, event.down)) return false;
  if (event.down) {
    // Set for repeats too, unlike the changed bit, so text fields can follow the keyboard's repeat
    // rate.
    typed_[static_cast<std::size_t>(event.key)] = true;
    Use(InputDevice::Keyboard);
  }
  return true;
}

bool Input::Apply(const TextEvent& event) {
  text_ += event.text;
  return true;
}

// Brings the mouse back at its last known position after a touch has removed it.
Pointer& Input::Mouse() {
  const auto mouse = std::ranges::find_if(pointers_, &Pointer::IsMouse);
  return mouse != pointers_.end() ? *mouse : pointers_.emplace_back(Pointer{.position = mousePosition_});
}

bool Input::Apply(const MouseMoveEvent& event) {
  Pointer& mouse = Mouse();
  // A click counts where it was made.
  if (mouse.wentDown || mouse.wentUp) return false;
  mouse.delta += event.position - mouse.position;
  mouse.position = mousePosition_ = event.position;
  return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
  if (!Set(mouseButtons_, event.button, event.down)) return false;
  Pointer& mouse = Mouse();
  // The pointer follows the left button; the others are found in mouseButtons_ alone.
  mouse.isDown = mouseButtons_.IsHeld(MouseButton::Left);
  mouse.wentDown = mouseButtons_.WentDown(MouseButton::Left);
  mouse.wentUp = mouseButtons_.WentUp(MouseButton::Left);
  if (event.down) Use(InputDevice::Keyboard);
  return true;
}

bool Input::Apply(const MouseWheelEvent& event) {
  wheel_ += event.amount;
  return true;
}

bool Input::Apply(const TouchEvent& event) {
  const auto finger = std::ranges::find(pointers_, event.finger, &Pointer::id);
  if (finger == pointers_.end()) {
    // A move or lift of a finger whose landing was never seen is dropped.
    if (event.kind != TouchEvent::Kind::Down) return true;
    // A mouse left lying over a button would keep it highlighted.
    std::erase_if(pointers_, [](const Pointer& each) { return each.IsMouse() && !each.isDown && !each.wentUp; });
    pointers_.push_back({.id = event.finger, .position = event.position, .isDown = true, .wentDown = true});
    Use(InputDevice::Touch);
    return true;
  }
  // A finger that landed in this frame keeps its place until the next, so that a press is seen
  // where it was made.
  if (finger->wentDown || finger->wentUp) return false;
  // Several moves in one frame add up: from 10 to 14 and on to 17 gives a delta of 7.
  finger->delta += event.position - finger->position;
  finger->position = event.position;
  finger->wentUp = event.kind == TouchEvent::Kind::Up;
  finger->isDown = !finger->wentUp;
  return true;
}

bool Input::Apply(const GamepadConnectedEvent& event) {
  if (std::ranges::count(gamepads_, event.id, &Gamepad::id) > 0) return true;
  OnGamepadConnected(gamepads_.emplace_back(Gamepad{.id = event.id, .name = event.name, .family = event.family}));
  return true;
}

bool Input::Apply(const GamepadDisconnectedEvent& event) {
  const auto found = std::ranges::find(gamepads_, event.id, &Gamepad::id);
  if (found == gamepads_.end()) return true;
  // Copied, because the listeners are called after the entry is gone.
  const Gamepad gone = *found;
  gamepads_.erase(found);
  OnGamepadDisconnected(gone);
  // With another gamepad left, the front one takes over, and its family may differ.
  if (lastDevice_ == InputDevice::Gamepad) Use(gamepads_.empty() ? InputDevice::Keyboard : InputDevice::Gamepad);
  return true;
}

bool Input::Apply(const GamepadButtonEvent& event) {
  const auto gamepad = std::ranges::find(gamepads_, event.id, &Gamepad::id);
  if (gamepad == gamepads_.end()) return true;
  if (!Set(gamepad->buttons, event.button, event.down)) return false;
  if (event.down) UseGamepad(event.id);
  return true;
}

bool Input::Apply(const GamepadAxisEvent& event) {
  const auto gamepad = std::ranges::find(gamepads_, event.id, &Gamepad::id);
  if (gamepad == gamepads_.end()) return true;
  // Axes never refuse an event, so the last value of the frame wins.
  gamepad->axes[static_cast<std::size_t>(event.axis)] = std::clamp(event.value, -1.f, 1.f);
  if (std::abs(event.value) >= kDeliberateDeflection) UseGamepad(event.id);
  return true;
}

// The gamepad in use stands at the front. The id must be one in the list, as the callers have
// checked.
void Input::UseGamepad(int id) {
  if (gamepads_.front().id != id) {
    const Vec2 speeds = motorSpeeds_;
    // Stops the motors of the old gamepad before the swap. It also sets the stored speeds to 0,
    // without which the call after the swap would see no change and send nothing.
    SetMotorSpeeds(0, 0);
    std::iter_swap(gamepads_.begin(), std::ranges::find(gamepads_, id, &Gamepad::id));
    SetMotorSpeeds(speeds.x, speeds.y);
  }
  Use(InputDevice::Gamepad);
}

void Input::Use(InputDevice device) {
  // Away from gamepads the last family is kept, so going back to the same kind reports a change of
  // device but not of family. For Gamepad the list must not be empty.
  const GamepadFamily family = device == InputDevice::Gamepad ? gamepads_.front().family : lastFamily_;
  if (device == lastDevice_ && family == lastFamily_) return;
  lastDevice_ = device;
  lastFamily_ = family;
  OnDeviceChanged(device);
}

void Input::SetMotorSpeeds(float low, float high) {
  const Vec2 speeds{Clamp01(low), Clamp01(high)};
  // Speeds are compared after clamping, so 1.5 following 1 sends no new command.
  if (std::exchange(motorSpeeds_, speeds) == speeds) return;
  if (rumble && !gamepads_.empty()) rumble(gamepads_.front().id, speeds.x, speeds.y);
}

}  // namespace engine
