// Random numbers that depend on the seed alone, not on the standard library in use.
#pragma once

#include <cstdint>

namespace engine {

/// A stream of its own (SplitMix64), for whatever must not disturb the world's: particles, tools.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// From 0 up to but excluding 1.
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to but excluding `max`; `min` if the range is empty.
  int Range(int min, int max) {
    return max <= min ? min
                      : static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1) % (std::int64_t{max} - min));
  }

 private:
  std::uint64_t state_;
};

/// The current world's stream.
class Random {
 public:
  static float Value();
  static float Range(float min, float max);
  static int Range(int min, int max);
};

}  // namespace engine
