/*
 * Keeps the playing position by counting frames, and marks each break in it by raising take_. Play
 * enters the source with Audio, whose Step calls Advance unless the pause holds it; the output
 * compares takes to notice starts, stops and jumps. What sounds is playing_, set from clip on
 * Play, so a new clip waits for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// A correction smaller than this would be heard as a click, and the error it mends would not be heard at all.
constexpr double kSmallestJumpSeconds = 0.03;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("group", &AudioSource::group);
  type.Field("bypassEffects", &AudioSource::bypassEffects);
  type.Field("bypassReverbZones", &AudioSource::bypassReverbZones);
  type.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
  type.Field("range", &AudioSource::range);
  type.Method("Play", &AudioSource::Play);
  type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Stop also resets the position, so a playing source starts over, while a stopped one keeps a
  // position set beforehand.
  if (playing_) Stop();
  // Empty clips are refused because the wrap in Advance and the limit in SetTimeSamples need at
  // least one sample.
  if (!IsEnabled() || !object.IsActive() || !clip.Get() || clip->samples == 0) return;
  playing_ = clip;
  if (position_ >= static_cast<double>(clip->samples)) position_ = 0;
  ++take_;
  auto& sources = Audio::Current().playing_;
  // A source stopped and played again before the next Step is still listed; a second entry would
  // advance it twice a frame.
  if (std::ranges::count(sources, this) == 0) sources.emplace_back(this);
}

void AudioSource::Stop() {
  // After a clip's own end the take stays, so a late Stop does not cut off the voice playing out.
  if (playing_) ++take_;
  playing_ = {};
  position_ = 0;
}

int AudioSource::SampleRate() const {
  const AudioClip* current = playing_ ? playing_.Get() : clip.Get();
  return current ? current->sampleRate : AudioClip().sampleRate;
}

float AudioSource::Time() const { return static_cast<float>(position_ / SampleRate()); }

void AudioSource::SetTime(float seconds) { SetTimeSamples(std::llround(static_cast<double>(seconds) * SampleRate())); }

void AudioSource::SetTimeSamples(std::int64_t samples) {
  samples = std::max<std::int64_t>(samples, 0);
  // Limited to the last sample, 999 for a clip of 1000, so that a jump alone never ends the clip.
  if (playing_) samples = std::min(samples, playing_->samples - 1);
  const auto position = static_cast<double>(samples);
  // At 44100 samples a second the limit is 1323. A smaller correction still moves position_, but
  // the voice plays on undisturbed.
  if (playing_ && std::abs(position - position_) > kSmallestJumpSeconds * SampleRate()) ++take_;
  position_ = position;
}

void AudioSource::Advance() {
  const auto length = static_cast<double>(playing_->samples);
  // A negative pitch counts as 0 and holds the position still.
  position_ += static_cast<double>(std::max(pitch, 0.f)) * playing_->sampleRate / kFramesPerSecond;
  if (position_ < length) return;
  if (loop) {
    // Keeps the overshoot, so loops do not drift: 1100 in a clip of 1000 becomes 100.
    position_ = std::fmod(position_, length);
  } else {
    // Leaves take_ alone, which tells the output to let the voice play out.
    playing_ = {};
    position_ = 0;
  }
}

}  // namespace engine
