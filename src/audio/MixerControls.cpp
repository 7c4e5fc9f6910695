/*
 * Lets scene objects steer the shared mixer and their own reverb zone. The parameter controller
 * writes or clears one named mixer parameter when it is called, while the two triggers act only on
 * colliders whose object carries the player tag.
 */
#include "audio/MixerControls.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {

void AudioMixerFXController::Describe(Type<AudioMixerFXController>& type) {
  type.Field("exposedParameterName", &AudioMixerFXController::exposedParameterName);
  type.Field("paramTargetValue", &AudioMixerFXController::paramTargetValue);
}

void AudioMixerFXController::SetExposedParamFloat() {
  const auto audioMixer = Find<AudioMixer>();
  // Without a mixer the call does nothing; the error is logged only when a mixer exists and does
  // not accept the name.
  if (audioMixer && !audioMixer->SetFloat(exposedParameterName, paramTargetValue)) LogMissingParameter();
}

void AudioMixerFXController::ClearExposedParam() {
  const auto audioMixer = Find<AudioMixer>();
  if (audioMixer && !audioMixer->ClearFloat(exposedParameterName)) LogMissingParameter();
}

void AudioMixerFXController::LogMissingParameter() const {
  Log::Error("AudioMixerFXController: param: {} does not exists on {}", exposedParameterName, object.Name());
}

void AudioSnapshotTrigger::Describe(Type<AudioSnapshotTrigger>& type) {
  type.Field("enterSnapshot", &AudioSnapshotTrigger::enterSnapshot);
  type.Field("enterSnapshotTimeToReachSec", &AudioSnapshotTrigger::enterSnapshotTimeToReachSec);
}

void AudioSnapshotTrigger::OnTriggerEnter(Collider& other) {
  // An empty name makes the trigger inert. There is no counterpart for leaving, so the snapshot
  // stays in force until something else changes it.
  if (!other.object.HasTag(Tags::Player) || enterSnapshot.empty()) return;
  Find<AudioMixer>()->TransitionTo(enterSnapshot, enterSnapshotTimeToReachSec);
}

void ReverbZoneTrigger::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) Get<ReverbZone>()->SetEnabled(true);
}

void ReverbZoneTrigger::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player)) Get<ReverbZone>()->SetEnabled(false);
}

}  // namespace sorvane
