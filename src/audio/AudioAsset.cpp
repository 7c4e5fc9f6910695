/*
 * Holds the settings of a sound and stamps them onto audio sources, either one that the caller has
 * or a fresh one made under a parent. The asset itself is not changed, so each use varies around
 * the same nominal values.
 */
#include "audio/AudioAsset.h"

#include "engine/audio/AudioSource.h"
#include "utility/Utils.h"

namespace sorvane {

void AudioAsset::Describe(Type<AudioAsset>& type) {
  type.Field("audioClips", &AudioAsset::audioClips);
  type.Field("temporaryAudioSourceTemplate", &AudioAsset::temporaryAudioSourceTemplate);
  type.Field("nominalVolume", &AudioAsset::nominalVolume);
  type.Field("pitch", &AudioAsset::pitch);
  type.Field("volumeModulationAmount", &AudioAsset::volumeModulationAmount);
  type.Field("pitchModulationAmount", &AudioAsset::pitchModulationAmount);
  type.Field("loop", &AudioAsset::loop);
  type.Field("bypassEffects", &AudioAsset::bypassEffects);
  type.Field("bypassReverbZones", &AudioAsset::bypassReverbZones);
  type.Field("ignoreListenerPause", &AudioAsset::ignoreListenerPause);
}

void AudioAsset::ApplySettingsTo(AudioSource& source) const {
  source.clip = Utils::OneAtRandom(audioClips);
  // A nominal volume of 0.8 with a modulation of 0.1 gives 0.72 to 0.88.
  source.volume = nominalVolume * (1 + Random::Range(-volumeModulationAmount, volumeModulationAmount));
  source.pitch = pitch * (1 + Random::Range(-pitchModulationAmount, pitchModulationAmount));
  source.loop = loop;
  source.bypassEffects = bypassEffects;
  source.bypassReverbZones = bypassReverbZones;
  source.ignoreListenerPause = ignoreListenerPause;
}

// Without a template, a bare object with an AudioSource is made. A template must carry an
// AudioSource on its top object, as the result is used unchecked. Playing and removing the copy is
// left to the caller.
Ref<AudioSource> AudioAsset::InstantiateAudioSource(Object& parent, std::string_view assetName) const {
  const Ref<Object> copy = temporaryAudioSourceTemplate
                               ? Instantiate(temporaryAudioSourceTemplate, {.parent = &parent})
                               : Ref<Object>(Object::Create({}, &parent).Add<AudioSource>()->object);
  copy->SetName(fmt::format("Temp SFX: {}", assetName));
  const auto source = copy->Get<AudioSource>();
  ApplySettingsTo(*source);
  return source;
}

}  // namespace sorvane
