#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::OnEnabled() { Audio::Current().listener_ = this; }

void ReverbZone::Describe(Type<ReverbZone>& type) { type.Field("preset", &ReverbZone::preset); }

void ReverbZone::OnEnabled() { Audio::Current().zones_.emplace_back(this); }

void ReverbZone::OnDisabled() { std::erase(Audio::Current().zones_, this); }

Audio& Audio::Current() { return PerWorld<Audio>(); }

Audio::Audio() {
  World::Current().OnPhase(Phase::Cleanup, [this] { Step(); });
}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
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

void Audio::Step() {
  std::erase_if(playing_, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  if (output_) output_->Follow(*this);
  for (const auto& source : playing_) {
    if (!listenerPaused || source->ignoreListenerPause) source->Advance();
  }
}

}  // namespace engine
