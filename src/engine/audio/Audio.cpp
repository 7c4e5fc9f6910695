/*
 * Brings the playing sources together with the mixer, the listener and the device. Sources enter
 * playing_ themselves on Play, and Step, run in the Cleanup phase, drops those that have stopped,
 * lets the output follow, and then moves the rest on by a frame. SoundingOf serves both the output
 * and Heard, so the two agree on how loud a source is.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Within this share of its range a sound is at full volume.
constexpr float kNearShare = 0.2f;
constexpr float kWidestPan = 0.6f;
/// A sound below -60 dB of full scale is lost under any other.
constexpr float kFaintestHeard = 0.001f;

}  // namespace

void AudioListener::OnEnabled() { Audio::Current().listener_ = this; }

void ReverbZone::Describe(Type<ReverbZone>& type) { type.Field("preset", &ReverbZone::preset); }

void ReverbZone::OnEnabled() { Audio::Current().zones_.emplace_back(this); }

void ReverbZone::OnDisabled() { std::erase(Audio::Current().zones_, this); }

Audio& Audio::Current() { return PerWorld<Audio>(); }

Audio::Audio() {
  World::Current().OnPhase(Phase::Cleanup, [this] { Step(); });
}

// Defined here because the header only declares AudioOutput, and unique_ptr needs the whole type
// to delete it.
Audio::~Audio() = default;

bool Audio::OpenDevice() {
  // The old output must go before the new one opens: its destructor leaves no OpenAL context
  // current, which would otherwise undo the new one's.
  output_.reset();
  output_ = AudioOutput::Open(AudioOutput::Device::System);
  return output_ != nullptr;
}

bool Audio::OpenLoopback() {
  output_.reset();
  output_ = AudioOutput::Open(AudioOutput::Device::Loopback);
  return output_ != nullptr;
}

std::vector<float> Audio::Render(int samples) { return output_ ? output_->Render(samples) : std::vector<float>(); }

Audio::Sounding Audio::SoundingOf(const AudioSource& source) const {
  const auto effect = mixer_ ? mixer_->EffectOf(source.group) : AudioMixer::Effect();
  Sounding sounding{.gain = source.volume * effect.gain,
                    .muffle = source.bypassEffects ? 0 : effect.muffle,
                    .paused = listenerPaused && !source.ignoreListenerPause};
  if (source.range > 0 && listener_) {
    // The offset is in shares of the range. With a range of 10, a source 6 to the right has offset
    // 0.6 and nearness 0.4 / 0.8 = 0.5, so a quarter of its gain. Up to 2 away it keeps all of it,
    // from 10 on none.
    const Vec2 offset = (source.Position() - listener_->Position()) / source.range;
    const float nearness = Clamp01((1 - glm::length(offset)) / (1 - kNearShare));
    sounding.gain *= nearness * nearness;
    sounding.pan = std::clamp(offset.x, -kWidestPan, kWidestPan);
  }
  return sounding;
}

std::vector<std::string_view> Audio::Heard(const std::function<bool(std::string_view)>& known) const {
  std::vector<std::string_view> heard;
  for (const auto& source : playing_) {
    // Stopped sources stay in the list until the next Step, so they are passed over here.
    if (!source || !source->IsPlaying()) continue;
    const std::string_view name = source->playing_.Name();
    // A source turned right down is silent whatever its group does.
    if (source->volume == 0 || (known && known(name))) continue;
    const Sounding sounding = SoundingOf(*source);
    if (!sounding.paused && std::min(sounding.gain, 1.f) >= kFaintestHeard) heard.push_back(name);
  }
  return heard;
}

void Audio::Step() {
  // Comes first, as the loop below uses each source without a test.
  std::erase_if(playing_, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  if (output_) output_->Follow(*this);
  for (const auto& source : playing_) {
    if (!listenerPaused || source->ignoreListenerPause) source->Advance();
  }
}

}  // namespace engine
