/*
 * Renders one note of a patch as stereo samples. Synthesize works out each layer's frequency and
 * seeds, has Play render it for one side or for both, and adds the result up at the layer's delay.
 * Play steps through short blocks: it sets pitch, filters and target gain once for each, then runs
 * every sample through the oscillator, the drive and the filters. All chance comes from the seed,
 * so the order in which seeds are drawn is part of the sound.
 */
#include "sound/Synthesizer.h"

#include <utility>

#include "engine/core/Random.h"

namespace content::sound {
namespace {

/// Envelopes, pitch and filters move once in this many samples; the gain glides in between.
constexpr std::size_t kControlSamples = 16;
constexpr float kBedOverlapSeconds = 1;
constexpr float kLowestHeardHz = 35;
// The natural logarithm of 1000, the ratio of amplitudes that makes 60 dB.
constexpr float kLogOfThousand = 6.9078f;

bool IsPitchless(Wave wave) { return wave == Wave::Noise || wave == Wave::Rumble || wave == Wave::Dust; }

/// What is left after `time` of something that loses 60 dB in `fall`; without a fall, all of it.
float Remainder(float time, float fall) {
  // Half of the fall leaves exp(-3.45) = 0.032, which is 30 dB down. The cap at four falls stops
  // at -240 dB, before the values become denormal.
  return fall > 0 ? std::exp(-kLogOfThousand * std::min(time / fall, 4.f)) : 1;
}

/// The sine of so many whole turns, to within 0.0002.
float Sine(float turns) {
  // Takes off the nearest whole number of turns, leaving -0.5 to 0.5: 0.75 becomes -0.25. The 1024
  // keeps the sum positive, as the cast truncates towards zero and modulation can make the phase
  // negative.
  const float x = turns - static_cast<float>(static_cast<int>(turns + 1024.5f) - 1024);
  // Mirrors at a quarter turn, where a sine is symmetric: 0.4 becomes 0.1. The polynomial then
  // only has to fit up to 0.25.
  const float folded = std::copysign(0.25f - std::abs(0.25f - std::abs(x)), x);
  const float square = folded * folded;
  return folded * (6.2812f + square * (-41.095f + square * 73.586f));
}

/// Rounds off a step at phase 0, which would otherwise alias.
float StepCorrection(float phase, float increment) {
  // Reaches -1 just after the step and 1 just before it. A saw that subtracts this has -1 + 1 = 0
  // after its jump and 1 - 1 = 0 before it, so it passes through the middle.
  if (phase < increment) return -(1 - phase / increment) * (1 - phase / increment);
  if (phase > 1 - increment) return (1 + (phase - 1) / increment) * (1 + (phase - 1) / increment);
  return 0;
}

/// Wanders smoothly between -1 and 1.
float Drift(std::uint64_t seed, float position) {
  // A knot's value depends on the seed and its number alone, so calls with the same seed follow
  // the same curve and no state is kept.
  const auto at = [&](int knot) { return engine::RandomSource(seed + 7919 * knot).Range(-1.f, 1.f); };
  const int knot = static_cast<int>(position);
  const float t = position - static_cast<float>(knot);
  return std::lerp(at(knot), at(knot + 1), t * t * (3 - 2 * t));
}

class Oscillator {
 public:
  Oscillator(Wave wave, float hz, std::uint64_t seed) : wave_(wave), random_(seed) {
    if (wave == Wave::Saw || wave == Wave::Square) phase_ = random_.Value();
    // A string's pitch is set here for good: Next ignores the increment for it, so bend, glide and
    // vibrato do not reach it.
    if (wave == Wave::Pluck) Pluck(hz);
  }

  float Next(float increment, float fmRatio, float fmDepth) {
    Turn(phase_, increment);
    switch (wave_) {
      case Wave::Sine:
        if (fmDepth == 0) return Sine(phase_);
        Turn(modulator_, increment * fmRatio);
        return Sine(phase_ + fmDepth * Sine(modulator_));
      case Wave::Triangle: return 1 - 4 * std::abs(phase_ - 0.5f);
      case Wave::Saw: return 2 * phase_ - 1 - StepCorrection(phase_, increment);
      case Wave::Square:
        return (phase_ < 0.5f ? 1.f : -1.f) + StepCorrection(phase_, increment) -
               StepCorrection(phase_ < 0.5f ? phase_ + 0.5f : phase_ - 0.5f, increment);
      case Wave::Pluck: return NextOfString();
      case Wave::Noise: return White();
      // 0.17 is about the square root of 1 - 0.985 * 0.985, which keeps the power of the smoothed
      // noise near that of the white noise.
      case Wave::Rumble: return last_ = 0.985f * last_ + 0.17f * White();
      // The increment serves as the chance of a grain: 320 a second is 0.01 for each sample.
      case Wave::Dust: return random_.Value() < increment ? 6 * White() : 0;
    }
    return 0;
  }

 private:
  static void Turn(float& phase, float increment) {
    phase += increment;
    phase -= static_cast<float>(static_cast<int>(phase));
  }
  float White() { return 2 * random_.Value() - 1; }

  /// A string is a loop of noise that is smoothed on every round; an all-pass tunes it between two whole lengths.
  void Pluck(float hz) {
    // The averaging in NextOfString delays by half a sample, which is taken off here. For 440 Hz,
    // 72.73 - 0.5 = 72.23 gives a loop of 72 samples and leaves 0.23 to the all-pass.
    const float period = kSampleRate / std::clamp(hz, 20.f, 4000.f) - 0.5f;
    // Taking off 0.1 keeps the fraction at about 0.1 or more; at 0 the all-pass would have a
    // coefficient of 1 and ring on without end.
    string_.resize(static_cast<std::size_t>(period - 0.1f));
    const float fraction = period - static_cast<float>(string_.size());
    tuning_ = (1 - fraction) / (1 + fraction);
    const auto size = static_cast<float>(string_.size());
    for (std::size_t i = 0; i < string_.size(); ++i) {
      const float along = static_cast<float>(i) / size;
      // The shape of a string pulled aside at a fifth of its length, from -0.8 at the ends to 0.8
      // at the peak, so the noise on top stays within 1.
      string_[i] = 1.6f * std::min(along / 0.2f, (1 - along) / 0.8f) - 0.8f + 0.2f * White();
    }
  }

  float NextOfString() {
    const float out = string_[place_];
    const float smoothed = 0.5f * (out + std::exchange(last_, out));
    tuned_ = tuning_ * (smoothed - tuned_) + std::exchange(untuned_, smoothed);
    string_[place_] = tuned_;
    if (++place_ == string_.size()) place_ = 0;
    return out;
  }

  Wave wave_;
  engine::RandomSource random_;
  float phase_ = 0, modulator_ = 0, last_ = 0;
  std::vector<float> string_;
  std::size_t place_ = 0;
  float tuning_ = 0, tuned_ = 0, untuned_ = 0;
};

float Duration(const Layer& layer, float length, bool isBed) {
  if (isBed) return length + kBedOverlapSeconds;
  const float released = length + layer.release;
  // Without a sustain level, nothing is worth rendering once the fall is over: a note of 2 s with
  // a fall of 0.5 s stops after 0.503 s at the default attack.
  return layer.fall > 0 && layer.sustain == 0 ? std::min(released, layer.attack + layer.fall) : released;
}

float Envelope(const Layer& layer, float time, float length, bool isBed) {
  if (isBed) {
    // A bed runs one second past its length, so its end can lie over its beginning. In a loop of
    // 20 s the fade is 0.25 at 0.25 s and 0.75 at 20.25 s, which add up to 1.
    const float fade = std::clamp(std::min(time, length + kBedOverlapSeconds - time) / kBedOverlapSeconds, 0.f, 1.f);
    // Noises add up by power, and a tone that meets itself in phase by amplitude.
    return IsPitchless(layer.wave) ? std::sqrt(fade) : fade;
  }
  const float rise = layer.attack > 0 ? std::min(time / layer.attack, 1.f) : 1;
  // Falls from 1 towards the sustain level. Without a fall the remainder stays 1, and `sustain`
  // has no effect.
  const float held = std::lerp(layer.sustain, 1.f, Remainder(std::max(time - layer.attack, 0.f), layer.fall));
  const float left = time <= length ? 1 : std::max(1 - (time - length) / std::max(layer.release, 1e-3f), 0.f);
  return rise * rise * (3 - 2 * rise) * held * left * left * left;
}

std::vector<float> Play(const Layer& layer, float hz, float length, bool isBed, std::uint64_t seed,
                        std::uint64_t driftSeed) {
  std::vector<float> out(ToSamples(Duration(layer, length, isBed)));
  Oscillator oscillator(layer.wave, hz, seed);
  Filter lowPass, bandPass, highPass;
  highPass.Tune(layer.highPass, 0.7f);
  float gain = 0;
  for (std::size_t begin = 0; begin < out.size(); begin += kControlSamples) {
    // The time at the block's end, since the gain glides towards the goal set for that moment. It
    // starts from 0, so a note begins without a click.
    const float time = static_cast<float>(begin + kControlSamples) / kSampleRate;
    const float progress = std::min(time / length, 1.f);
    const float wobble = Sine(std::fmod(time * layer.rate, 1.f));
    // Vibrato is turned from cents into semitones and grows over the first half second.
    const float semitones = layer.bend * Remainder(time, layer.bendFall) + layer.glide * progress +
                            layer.vibrato / 100 * wobble * std::min(time * 2, 1.f);
    // The cap below half a turn also keeps the two zones of StepCorrection from overlapping.
    const float increment = std::min(hz * std::exp2(semitones / 12) / kSampleRate, 0.45f);
    // From radians to turns, the unit that Sine takes.
    const float fmDepth = layer.index * Remainder(time, layer.indexFall) / (2 * std::numbers::pi_v<float>);

    float octaves = layer.sweep * Remainder(time, layer.sweepFall) + layer.open * progress;
    if (layer.wander != 0) octaves += layer.wander * Drift(driftSeed, time * layer.drift);
    // The first block has to tune the filters, whose coefficients start at 0; after that they are
    // only tuned while there is an offset.
    if (begin == 0 || octaves != 0) {
      if (layer.lowPass > 0) lowPass.Tune(layer.lowPass * std::exp2(octaves), layer.q);
      if (layer.bandPass > 0) bandPass.Tune(layer.bandPass * std::exp2(octaves), layer.q);
    }

    float goal = layer.gain * Envelope(layer, time, length, isBed) * (1 - layer.tremolo * (0.5f - 0.5f * wobble));
    // The inverted seed gives the gusts a curve of their own, apart from the filter's drift.
    if (layer.gust != 0) goal *= std::max(1 + layer.gust * Drift(~driftSeed, time * layer.drift), 0.f);
    const float slope = (goal - gain) / kControlSamples;
    for (std::size_t i = begin; i < std::min(begin + kControlSamples, out.size()); ++i) {
      float value = oscillator.Next(increment, layer.fm, fmDepth) + kDenormalGuard;
      // Bends the wave smoothly and keeps it within 1. It comes before the filters, so they also
      // soften the overtones it adds.
      if (layer.drive > 0) value = value * layer.drive / (1 + std::abs(value * layer.drive));
      if (layer.lowPass > 0) value = lowPass.Run(value).low;
      if (layer.bandPass > 0) value = bandPass.Run(value).band;
      if (layer.highPass > 0) value = highPass.Run(value + kDenormalGuard).high;
      out[i] = value * (gain += slope);
    }
  }
  return out;
}

}  // namespace

bool IsNoisy(const Patch& patch) {
  return std::ranges::all_of(patch, [](const Layer& layer) { return IsPitchless(layer.wave); });
}

Signal Synthesize(const Patch& patch, float pitch, float length, bool isBed, std::uint64_t seed) {
  Signal note;
  engine::RandomSource seeds(seed);
  for (Layer layer : patch) {
    // What has no pitch of its own follows the note's distance from middle C.
    const float transposed = std::exp2((pitch - 60) / 12);
    // Pitch 72 is an octave above 60, so a layer fixed at 200 Hz sounds at 400.
    const float hz = layer.hz > 0 ? layer.hz * transposed : 440 * std::exp2((pitch - 69) / 12) * layer.ratio;
    if (IsPitchless(layer.wave)) layer.bandPass *= transposed;
    if (layer.wave == Wave::Rumble) layer.highPass = std::max(layer.highPass, kLowestHeardHz);

    const std::size_t delay = ToSamples(layer.delay);
    // One for both sides, so the filter and the gusts move alike left and right.
    const std::uint64_t driftSeed = seeds.Next();
    // Otherwise the right channel reuses the left one's samples, and the layer sits in the middle.
    // Detuning by 10 cents plays one side 5 below and the other 5 above.
    const bool wide = layer.detune != 0 || (isBed && IsPitchless(layer.wave));
    std::vector<float> played;
    for (int side = 0; side < 2; ++side) {
      const float cents = side == 0 ? -layer.detune / 2 : layer.detune / 2;
      if (side == 0 || wide) played = Play(layer, hz * std::exp2(cents / 1200), length, isBed, seeds.Next(), driftSeed);
      auto& channel = note.channels[side];
      // Grows to the layer that ends last; a shorter one must not cut off what is already there.
      channel.resize(std::max(channel.size(), delay + played.size()));
      for (std::size_t i = 0; i < played.size(); ++i) channel[delay + i] += played[i];
    }
  }
  return note;
}

}  // namespace content::sound
