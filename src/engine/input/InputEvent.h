// The plain events through which a host, a test or the automatic player tells the engine what the devices do.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

/// Keys by their place on the keyboard, named after the United States layout. The letters, the digits and the
/// function keys each form a run. Twin keys (both shift keys, the keypad's digits and its enter) are one key.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
  Shift, Control, Alt, Backquote, Minus, Equals, Comma, Period,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
};

/// The face buttons are named by their place, because their labels differ from one family to the next.
enum class GamepadButton {
  South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
  Count,
};
// clang-format on

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
/// Which symbols are printed on the buttons.
enum class GamepadFamily { Xbox, PlayStation, Switch };
enum class MouseButton { Left, Right, Middle, Count };

struct KeyEvent {
  Key key;
  bool down;
};

/// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

// Positions are pixels of the screen, from its lower left corner.
struct MouseMoveEvent {
  Vec2 position;
};

struct MouseButtonEvent {
  MouseButton button;
  bool down;
};

/// In notches; positive away from the user.
struct MouseWheelEvent {
  float amount;
};

struct TouchEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  /// Any number but -1 that stays the same while the finger is down.
  std::int64_t finger;
  Vec2 position;
};

struct GamepadConnectedEvent {
  int id = 0;
  std::string name;
  GamepadFamily family = GamepadFamily::Xbox;
};

struct GamepadDisconnectedEvent {
  int id = 0;
};

struct GamepadButtonEvent {
  int id;
  GamepadButton button;
  bool down;
};

struct GamepadAxisEvent {
  int id;
  GamepadAxis axis;
  float value;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent,
                                GamepadConnectedEvent, GamepadDisconnectedEvent, GamepadButtonEvent, GamepadAxisEvent>;

}  // namespace engine
