// Sampled sound, and the filter that the synthesizer, the reverb and the loudness meter share.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::sound {

/// Nothing in the game is bright enough to need more, and the build is a third shorter than at 44.1 kHz.
inline constexpr int kSampleRate = 32000;

inline std::size_t ToSamples(double seconds) { return std::lround(std::max(seconds, 0.0) * kSampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

struct Signal {
  explicit Signal(std::size_t samples = 0, int channelCount = 2)
      : channels(channelCount, std::vector<float>(samples)) {}

  std::size_t Size() const { return channels[0].size(); }

  std::vector<std::vector<float>> channels;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  void Tune(float hz, float q) {
    const float g = std::tan(std::numbers::pi_v<float> * std::clamp(hz / kSampleRate, 1e-4f, 0.47f));
    damping_ = 1 / std::max(q, 0.1f);
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  Bands Run(float input) {
    const float difference = input - low_;
    const float band = a1_ * band_ + a2_ * difference;
    const float low = low_ + a2_ * band_ + a3_ * difference;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, damping_ * band, input - damping_ * band - low};
  }

 private:
  float damping_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float band_ = 0, low_ = 0;
};

/// Far below hearing. Added to what dies away, it keeps the processor off its slow path for denormal numbers.
inline constexpr float kDenormalGuard = 1e-18f;

}  // namespace content::sound
