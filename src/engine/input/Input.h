// The state of the keyboard, the mouse, the fingers and the gamepads in this frame. Game logic reads actions
// (Actions.h) instead; this is for the interface, for developer keys and for the hosts that feed it.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// The mouse counts as part of the keyboard.
enum class InputDevice { Keyboard, Gamepad, Touch };

/// Which of a device's buttons are held, and which of them changed in this frame.
template <class Button>
class Buttons {
 public:
  bool IsHeld(Button button) const { return held_[Index(button)]; }
  bool WentDown(Button button) const { return Changed(button) && IsHeld(button); }
  bool WentUp(Button button) const { return Changed(button) && !IsHeld(button); }

 private:
  friend class Input;
  static constexpr std::size_t Index(Button button) { return static_cast<std::size_t>(button); }
  bool Changed(Button button) const { return changed_[Index(button)]; }

  std::bitset<static_cast<std::size_t>(Button::Count)> held_, changed_;
};

struct Gamepad {
  int id = 0;
  std::string name;
  GamepadFamily family = GamepadFamily::Xbox;
  Buttons<GamepadButton> buttons;
  std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};

  float Axis(GamepadAxis axis) const { return axes[static_cast<std::size_t>(axis)]; }
};

/// A finger, or the mouse with its left button.
struct Pointer {
  static constexpr std::int64_t kMouse = -1;

  std::int64_t id = kMouse;
  /// Pixels of the screen, from its lower left corner.
  Vec2 position{0, 0};
  /// How far it moved in this frame.
  Vec2 delta{0, 0};
  bool isDown = false;
  bool wentDown = false;
  bool wentUp = false;

  bool IsMouse() const { return id == kMouse; }
};

class Input {
 public:
  static Input& Current();
  Input();

  /// Queues an event for the next frame. However short a press is, it lasts at least one frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }

  const Buttons<Key>& Keys() const { return keys_; }
  /// Whether the key went down in this frame or, being held, repeats.
  bool WasTyped(Key key) const { return typed_[static_cast<std::size_t>(key)]; }
  /// The characters typed in this frame.
  const std::string& Text() const { return text_; }

  const Buttons<MouseButton>& MouseButtons() const { return mouseButtons_; }
  float Wheel() const { return wheel_; }
  /// The fingers that are down or were lifted in this frame, and the mouse unless a finger has been used since.
  const std::vector<Pointer>& Pointers() const { return pointers_; }

  const std::vector<Gamepad>& Gamepads() const { return gamepads_; }
  /// The one used last; null if none is connected.
  const Gamepad* CurrentGamepad() const { return gamepads_.empty() ? nullptr : &gamepads_.front(); }
  /// Runs the current gamepad's motors, each from 0 to 1, until told otherwise.
  void SetMotorSpeeds(float low, float high);
  Vec2 MotorSpeeds() const { return motorSpeeds_; }
  /// Set by a host that has motors to run.
  std::function<void(int gamepadId, float low, float high)> rumble;

  InputDevice LastDevice() const { return lastDevice_; }

  /// Also raised when the player takes up a gamepad of another family.
  static inline Event<InputDevice> OnDeviceChanged;
  static inline Event<const Gamepad&> OnGamepadConnected;
  static inline Event<const Gamepad&> OnGamepadDisconnected;

 private:
  void Poll();
  // Each answers false if its event has to wait for the next frame.
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const MouseWheelEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const GamepadConnectedEvent& event);
  bool Apply(const GamepadDisconnectedEvent& event);
  bool Apply(const GamepadButtonEvent& event);
  bool Apply(const GamepadAxisEvent& event);
  template <class Button>
  static bool Set(Buttons<Button>& buttons, Button button, bool down);

  Pointer& Mouse();
  void Use(InputDevice device);
  void UseGamepad(int id);

  std::deque<InputEvent> queue_;
  Buttons<Key> keys_;
  std::bitset<static_cast<std::size_t>(Key::Count)> typed_;
  std::string text_;
  Buttons<MouseButton> mouseButtons_;
  Vec2 mousePosition_{0, 0};
  float wheel_ = 0;
  std::vector<Pointer> pointers_;
  std::vector<Gamepad> gamepads_;
  Vec2 motorSpeeds_{0, 0};
  InputDevice lastDevice_ = InputDevice::Keyboard;
  GamepadFamily lastFamily_ = GamepadFamily::Xbox;
};

}  // namespace engine
