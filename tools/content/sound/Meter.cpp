/*
 * Works out the loudness, peak and seam of a signal. Measure filters each channel, gathers the
 * power in blocks of a fifth of a second and turns the block powers into decibels. Seam compares
 * the bend where two signals meet with the bends around it; Measure passes it the same signal
 * twice, as a loop plays it.
 */
#include "sound/Meter.h"

namespace content::sound {
namespace {

constexpr std::size_t kBlockSamples = kSampleRate / 5;
constexpr float kBassCutHz = 70;
constexpr float kTrebleHz = 1500;
constexpr float kTrebleLift = 0.58f;
/// A block with less than this share of the mean power is a pause.
constexpr double kPauseShare = 0.1;

// The lower bound makes silence -120 dB instead of minus infinity.
float ToDecibels(double power) { return static_cast<float>(10 * std::log10(std::max(power, 1e-12))); }

double MeanAbove(const std::vector<double>& powers, double floor) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (power < floor) continue;
    sum += power;
    ++count;
  }
  return sum / std::max(count, 1);
}

}  // namespace

Measures Measure(const Signal& signal) {
  Measures measures;
  // The extra block takes the samples left over at the end, and keeps the list from being empty
  // for the maximum below.
  std::vector<double> powers(signal.Size() / kBlockSamples + 1);
  const double scale = 1.0 / kBlockSamples / static_cast<double>(signal.channels.size());
  for (const auto& channel : signal.channels) {
    // Filters carry state from sample to sample, so each channel starts with fresh ones.
    Filter bassCut, treble;
    bassCut.Tune(kBassCutHz, 0.5f);
    treble.Tune(kTrebleHz, 0.7f);
    for (std::size_t i = 0; i < channel.size(); ++i) {
      const float cut = bassCut.Run(channel[i] + kDenormalGuard).high + kDenormalGuard;
      const double weighted = cut + kTrebleLift * (cut - treble.Run(cut).low);
      powers[i / kBlockSamples] += weighted * weighted * scale;
      measures.peak = std::max(measures.peak, std::abs(channel[i]));
    }
  }
  // Powers of 1, 1 and 0.01 have a mean of 0.67. The third lies below a tenth of that and is left
  // out, so the result is 1, or 0 dB.
  measures.loudness = ToDecibels(MeanAbove(powers, kPauseShare * MeanAbove(powers, 0)));
  measures.loudest = ToDecibels(std::ranges::max(powers));
  measures.seam = Seam(signal, signal);
  return measures;
}

float Seam(const Signal& before, const Signal& after) {
  const auto reach = static_cast<std::ptrdiff_t>(std::min({kBlockSamples / 2, before.Size(), after.Size()}));
  // `nearby` starts above zero, so that silence gives 0 and not a division by zero.
  float atSeam = 0, nearby = 1e-4f;
  for (std::size_t side = 0; side < std::min(before.channels.size(), after.channels.size()); ++side) {
    std::vector<float> joined(before.channels[side].end() - reach, before.channels[side].end());
    joined.insert(joined.end(), after.channels[side].begin(), after.channels[side].begin() + reach);
    for (std::ptrdiff_t i = 1; i + 1 < 2 * reach; ++i) {
      // The last sample before the seam and the first after it are the two whose neighbours lie on
      // both sides.
      float& sharpest = i == reach - 1 || i == reach ? atSeam : nearby;
      sharpest = std::max(sharpest, std::abs(joined[i - 1] - 2 * joined[i] + joined[i + 1]));
    }
  }
  return atSeam / nearby;
}

}  // namespace content::sound
