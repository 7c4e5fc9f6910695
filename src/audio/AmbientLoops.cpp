/*
 * Varies a looping source once when it starts, and separately moves chosen sources to a
 * reference's position on each update.
 */
#include "audio/AmbientLoops.h"

#include "engine/audio/AudioSource.h"

namespace sorvane {

void AudioAmbientEmitter::Describe(Type<AudioAmbientEmitter>& type) {
  type.Field("randVolMultiplier", &AudioAmbientEmitter::randVolMultiplier);
  type.Field("randPitchMultiplier", &AudioAmbientEmitter::randPitchMultiplier);
}

void AudioAmbientEmitter::OnStarted() {
  const auto source = Get<AudioSource>();
  if (!source) return;
  // With a multiplier of 0.1, a volume of 0.5 ends between 0.45 and 0.55.
  source->volume *= 1 + Random::Range(-randVolMultiplier, randVolMultiplier);
  source->pitch *= 1 + Random::Range(-randPitchMultiplier, randPitchMultiplier);
  if (!source->clip.Get()) return;
  source->Play();
  source->SetTime(Random::Range(0.f, source->clip->Length()));
}

void AudioSourceSynchronizer::Describe(Type<AudioSourceSynchronizer>& type) {
  type.Field("referenceSource", &AudioSourceSynchronizer::referenceSource);
  type.Field("synchronizedSources", &AudioSourceSynchronizer::synchronizedSources);
}

void AudioSourceSynchronizer::OnUpdate() {
  if (!referenceSource || !referenceSource->IsPlaying()) return;
  const std::int64_t position = referenceSource->TimeSamples();
  for (const auto& source : synchronizedSources) {
    // Sources with a clip too short for the position are left alone: one of 1,000 samples follows
    // up to 999, not to 1,000.
    if (source && source->IsPlaying() && source->clip->samples > position) source->SetTimeSamples(position);
  }
}

}  // namespace sorvane
