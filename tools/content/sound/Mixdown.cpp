/*
 * Turns a score into a finished signal, and fades an intro into its loop. Render has AddTrack lay
 * the notes into a stereo mix and two mono sends, from which echo and reverb are added to the same
 * mix. The order matters: the effects must be in the mix before its tail is wrapped, and the
 * loudness is measured after wrapping, fading and mixing to mono, since all of these change it.
 * LeadInto stands apart and changes the intro in place.
 */
#include "sound/Mixdown.h"

#include "engine/core/Random.h"
#include "sound/Meter.h"
#include "sound/Reverb.h"
#include "sound/ScoreReader.h"
#include "sound/Synthesizer.h"

namespace content::sound {
namespace {

/// How much of what rings on past a loop's end is laid over its start.
constexpr double kTailSeconds = 7;
constexpr double kLeadSeconds = 0.6;
constexpr float kEchoBeats = 0.75f;
/// Peaks are rounded off above the knee and never reach the ceiling, which leaves room for the encoder's errors.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.8f;

void AddTrack(const Track& track, float room, std::uint64_t seed, Signal& mix, std::vector<float>& reverbSend,
              std::vector<float>& echoSend) {
  // Music repeats its notes, and most of the time would go into playing them again.
  std::map<std::pair<float, float>, Signal> played;
  // Each track has its own generator, so a note added to one track does not change the noise in
  // the others.
  engine::RandomSource seeds(seed);
  for (const Note& note : track.notes) {
    auto [known, isNew] = played.try_emplace({note.pitch, note.length});
    // A noisy patch is played anew with a fresh seed for every note. Gain and pan are no part of
    // the key because they are applied below, outside the stored sound.
    if (isNew || IsNoisy(track.patch)) {
      known->second = Synthesize(track.patch, note.pitch, note.length, track.isBed, seeds.Next());
    }
    const Signal& sound = known->second;
    // A note that starts beyond the mix gets a count of 0, and one that runs past its end is cut.
    const std::size_t start = std::min(ToSamples(note.start), mix.Size());
    const std::size_t count = std::min(sound.Size(), mix.Size() - start);
    // Pan must lie between -1 and 1, or a root turns into NaN. The squares of the two gains have
    // the same sum at any pan: 1 and 1 in the middle, 0 and 1.41 at the right.
    const float leftGain = note.gain * std::sqrt(1 - note.pan), rightGain = note.gain * std::sqrt(1 + note.pan);
    for (std::size_t i = 0; i < count; ++i) {
      const float left = sound.channels[0][i] * leftGain, right = sound.channels[1][i] * rightGain;
      mix.channels[0][start + i] += left;
      mix.channels[1][start + i] += right;
      reverbSend[start + i] += (left + right) / 2 * track.wet * room;
      echoSend[start + i] += (left + right) / 2 * track.echo;
    }
  }
}

// `samples` is the length of the loop and must not be 0. The remainder lets a long tail go round
// more than once: 7 seconds over a loop of 2 pass its start four times.
void WrapTail(Signal& signal, std::size_t samples) {
  for (auto& channel : signal.channels) {
    const auto tail = static_cast<float>(channel.size() - samples);
    for (std::size_t i = samples; i < channel.size(); ++i) {
      // The last quarter fades, in case something is still sounding where the tail is cut.
      channel[i % samples] += channel[i] * std::min(4 * static_cast<float>(channel.size() - i) / tail, 1.f);
    }
    channel.resize(samples);
  }
}

// Fades the last tenth in a straight line down to 0 at the last sample. Fewer than ten samples are
// left alone.
void FadeEnd(Signal& signal) {
  const std::size_t samples = signal.Size() / 10;
  for (auto& channel : signal.channels) {
    for (std::size_t i = 0; i < samples; ++i) channel[channel.size() - 1 - i] *= static_cast<float>(i) / samples;
  }
}

void MixToMono(Signal& signal) {
  // The sum is not halved, as Render sets the level afterwards.
  for (std::size_t i = 0; i < signal.Size(); ++i) signal.channels[0][i] += signal.channels[1][i];
  signal.channels.resize(1);
}

// Below the knee the value is unchanged, and the curve leaves the knee at the same slope, so there
// is no corner. For 0.8 the excess is 0.3, tanh(1) is 0.76, and the result is about 0.73.
float Limit(float value) {
  const float excess = std::abs(value) - kKnee;
  return excess <= 0 ? value
                     : std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), value);
}

}  // namespace

float StandardLoudness(Kind kind, bool loops) {
  switch (kind) {
    case Kind::Music:
    case Kind::Sting: return -23;
    case Kind::Ambience: return -35;
    case Kind::Effect: return loops ? -29 : -23;
    case Kind::Ui: return -29;
    case Kind::Voice: return -38;
  }
  return 0;
}

Signal Render(const Score& score, int take) {
  // At least one sample, because WrapTail divides by this number.
  const std::size_t samples = std::max<std::size_t>(ToSamples(score.seconds), 1);
  Signal mix(samples + (score.loops ? ToSamples(kTailSeconds) : 0));
  std::vector<float> reverbSend(mix.Size()), echoSend(mix.Size());
  // The same name and take give the same seeds; another take gives noisy patches other noise.
  engine::RandomSource seeds(SeedOf(score.name) + take);
  for (const Track& track : score.tracks) AddTrack(track, score.room, seeds.Next(), mix, reverbSend, echoSend);
  if (std::ranges::any_of(score.tracks, &Track::echo)) AddEcho(echoSend, kEchoBeats * score.beatSeconds, mix);
  if (score.room > 0) AddReverb(reverbSend, score.decay, mix);

  if (score.loops) {
    WrapTail(mix, samples);
  } else if (score.into.empty()) {
    // An end that leads into another sound is not faded, as that would leave a dip at the join.
    FadeEnd(mix);
  }
  // Only a sound of one channel can be given a place in the scene.
  const bool isEffect = score.kind == Kind::Effect || score.kind == Kind::Ui;
  if (isEffect || score.kind == Kind::Voice) MixToMono(mix);

  const Measures measures = Measure(mix);
  // Must come before the gain, which would be enormous for a sound of next to nothing.
  if (!(measures.peak > 1e-6f)) throw Mistake(score.where, "this sound is silent; give it a line that plays");
  const float measured = isEffect && !score.loops ? measures.loudest : measures.loudness;
  // All of these are decibels, so they add up: music with level 0 that measures -20 gets -23 + 20
  // = -3 dB, a factor of 0.71.
  const float gain = FromDecibels(StandardLoudness(score.kind, score.loops) + score.level - measured);
  for (auto& channel : mix.channels) {
    for (float& value : channel) value = Limit(value * gain);
  }
  return mix;
}

void LeadInto(Signal& intro, const Signal& loop) {
  // Both signals are counted back from their ends, and the shorter one limits the fade.
  const std::size_t samples = std::min({ToSamples(kLeadSeconds), intro.Size(), loop.Size()});
  for (std::size_t side = 0; side < std::min(intro.channels.size(), loop.channels.size()); ++side) {
    for (std::size_t back = 1; back <= samples; ++back) {
      float& value = intro.channels[side][intro.Size() - back];
      // The weight of the intro is 0 at its very last sample, which thus equals the loop's last,
      // and grows towards 1 going back.
      value = std::lerp(loop.channels[side][loop.Size() - back], value, static_cast<float>(back - 1) / samples);
    }
  }
}

}  // namespace content::sound
