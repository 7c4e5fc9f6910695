// The surface that the game is shown on, as the host reports it. Screen positions are in pixels from the bottom left.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The picture that all art is made for; windows and canvases are whole multiples of it.
inline constexpr Vec2i kNativeResolution{320, 180};

/// What the player's settings ask of the window.
struct WindowMode {
  bool fullScreen = false;
  /// The window's size in native pictures, when not full screen.
  int factor = 4;

  bool operator==(const WindowMode&) const = default;
};

class Screen {
 public:
  static Vec2i Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// The whole monitor.
  static Vec2i DisplaySize();

  /// A wish: the host decides, and Size follows in a later frame.
  static void Request(WindowMode mode);
  static std::optional<WindowMode> Requested();

  /// For hosts and tests.
  static void SetSize(Vec2i size);
  static void SetDisplaySize(Vec2i size);
};

}  // namespace engine
