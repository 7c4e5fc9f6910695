// A real window on a test's world, for looking at what the test plays.
#pragma once

#include <chrono>
#include <memory>

#include "Game.h"
#include "engine/host/WindowHost.h"

namespace sorvane {

/// Shows every frame of the current world as it is stepped, at the game's own pace.
class Watching {
 public:
  /// Null unless $SORVANE_WINDOW names a window's size, as 1920x1080.
  static std::unique_ptr<Watching> FromEnvironment();
  explicit Watching(Vec2i size);

  /// Turns on the effects that each new session starts without, as a player would on the video page.
  static void ShowEveryEffect();

 private:
  void Frame();

  WindowHost window_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace sorvane
