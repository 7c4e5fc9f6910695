// The world's clock. Every frame is one fixed step; the time scale slows or stops game time but not unscaled time.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

inline constexpr int kFramesPerSecond = 60;

/// Sums are kept in double precision so that hours of play do not blunt a timed wait.
struct Clock {
  std::int64_t frame = 0;
  double now = 0;
  float delta = 1.f / kFramesPerSecond;
  float scale = 1;

  double UnscaledNow() const { return static_cast<double>(frame) / kFramesPerSecond; }
  void Advance() {
    ++frame;
    delta = scale / kFramesPerSecond;
    now += static_cast<double>(scale) / kFramesPerSecond;
  }
};

/// The clock of the current world, in seconds.
class Time {
 public:
  static float Delta();
  static constexpr float UnscaledDelta() { return 1.f / kFramesPerSecond; }
  static float Now();
  static float UnscaledNow();
  static std::int64_t Frame();

  static float Scale();
  /// Takes effect from the next frame.
  static void SetScale(float scale);

  /// The date and time of day, as the host tells it.
  static std::chrono::system_clock::time_point WallClock();
};

}  // namespace engine
