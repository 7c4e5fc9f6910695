/*
 * Turns volume ratios into decibels and writes them to named mixer parameters. On creation it
 * subscribes to loaded settings and records the level of each parameter, which then stands for a
 * ratio of 1. The setters write through SetGroup and afterwards announce the plain ratio. A scene
 * fade drives a separate factor that is multiplied into effects and ambience only.
 */
#include "audio/VolumeManager.h"

#include "engine/audio/AudioMixer.h"
#include "persistence/SettingsManager.h"
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

constexpr float kSilentRatio = 0.0001f;
constexpr float kFullRatio = 0.9999f;

}  // namespace

void VolumeManager::Describe(Type<VolumeManager>& type) {
  type.Field("audioMixer", &VolumeManager::audioMixer);
  type.Field("masterVolumeParameterName", &VolumeManager::masterVolumeParameterName);
  type.Field("musicVolumeParameterName", &VolumeManager::musicVolumeParameterName);
  type.Field("ambianceVolumeParameterName", &VolumeManager::ambianceVolumeParameterName);
  type.Field("soundVolumeParameterName", &VolumeManager::soundVolumeParameterName);
  type.Field("uiVolumeParameterName", &VolumeManager::uiVolumeParameterName);
  type.Field("speechVolumeParameterName", &VolumeManager::speechVolumeParameterName);
}

void VolumeManager::OnInstanceCreated() {
  SettingsManager::OnNewSettingsLoaded.Subscribe(this, [this](const GameSettings& settings) {
    SetMasterVolume(settings.audio.volumeMaster);
    SetMusicVolume(settings.audio.volumeMusic);
    SetSoundVolume(settings.audio.volumeSound);
    SetSpeechVolume(settings.audio.volumeSpeech);
  });
  // These levels have to be read before a setter writes to the mixer, or a lowered level would be
  // taken for the maximum. A missing parameter is logged and gets a maximum of 0 dB.
  for (const std::string& name : {masterVolumeParameterName, musicVolumeParameterName, ambianceVolumeParameterName,
                                  soundVolumeParameterName, uiVolumeParameterName, speechVolumeParameterName}) {
    const auto level = audioMixer->GetFloat(name);
    if (!level) Log::Error("AudioMixer does not define an exposed parameter with name: {}", name);
    dbRangeMax[name] = level.value_or(0);
  }
}

float VolumeManager::RatioToDB(float ratio, float max) {
  // Written as a negation so that NaN also ends in silence, along with zero and negative ratios;
  // the logarithm never sees them.
  if (!(ratio > kSilentRatio)) return AudioMixer::kSilentDecibels;
  // With a maximum of -6, a ratio of 0.5 gives -3 - 6.02, about -9 dB. Ratios above 1 stop at the
  // maximum.
  return ratio >= kFullRatio ? max : ratio * max + 20 * std::log10(ratio);
}

void VolumeManager::SetGroup(const std::string& parameterName, float ratio) {
  audioMixer->SetFloat(parameterName, RatioToDB(ratio, dbRangeMax[parameterName]));
}

void VolumeManager::SetMasterVolume(float ratio) {
  SetGroup(masterVolumeParameterName, ratio);
  OnMasterVolumeChanged(ratio);
}

void VolumeManager::SetMusicVolume(float ratio) {
  SetGroup(musicVolumeParameterName, ratio);
  OnMusicVolumeChanged(ratio);
}

void VolumeManager::SetSoundVolume(float ratio) {
  soundVolumeRatio = ratio;
  // A ratio of 0.8 in a scene faded to 0.5 puts effects and ambience at 0.4, while the interface
  // stays at 0.8.
  SetGroup(soundVolumeParameterName, ratio * currentSceneAudioVolumeScaleFactor);
  SetGroup(uiVolumeParameterName, ratio);
  SetGroup(ambianceVolumeParameterName, ratio * currentSceneAudioVolumeScaleFactor);
  OnSoundVolumeChanged(ratio);
}

void VolumeManager::SetSpeechVolume(float ratio) {
  SetGroup(speechVolumeParameterName, ratio);
  OnSpeechVolumeChanged(ratio);
}

void VolumeManager::ScaleAudioVolume(float factor) {
  currentSceneAudioVolumeScaleFactor = factor;
  // Starts from the stored unscaled ratio, so the steps of a fade do not compound. Listeners to
  // the sound volume are called at each step too, with an unchanged ratio.
  SetSoundVolume(soundVolumeRatio);
}

AwaitableRoutine VolumeManager::FadeSceneAudio(float from, float to, float fadeDuration) {
  // Two fades at once would overwrite each other's factor.
  StopAllRoutines();
  return AwaitableRoutine::Start(this,
                                 Interpolation1().LerpWithDuration(to, fadeDuration).Apply(from, [this](float factor) {
                                   ScaleAudioVolume(factor);
                                 }));
}

}  // namespace sorvane
