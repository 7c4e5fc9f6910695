// Takes the player's volume settings to the mixer, and lets a screen fade take the scene's own sounds with it.
#pragma once

#include "Game.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace engine {
class AudioMixer;
}

namespace sorvane {

class VolumeManager : public SceneSingleton<VolumeManager> {
 public:
  using VolumeChange = Event<float>;
  static inline VolumeChange OnMasterVolumeChanged, OnMusicVolumeChanged, OnSoundVolumeChanged, OnSpeechVolumeChanged;

  static void Describe(Type<VolumeManager>& type);
  /// `max` is the level at a ratio of 1.
  static float RatioToDB(float ratio, float max);

  // Ratios run from 0 to 1.
  void SetMasterVolume(float ratio);
  void SetMusicVolume(float ratio);
  void SetSoundVolume(float ratio);
  void SetSpeechVolume(float ratio);

  /// Scales effects and ambience; music, speech and the interface stay as they are.
  void ScaleAudioVolume(float factor);
  /// Each starts from its own end, 1 or 0, and replaces a running one.
  AwaitableRoutine FadeOutSceneAudio(float fadeDuration) { return FadeSceneAudio(1, 0, fadeDuration); }
  AwaitableRoutine FadeInSceneAudio(float fadeDuration) { return FadeSceneAudio(0, 1, fadeDuration); }

 private:
  void OnInstanceCreated() override;
  void SetGroup(const std::string& parameterName, float ratio);
  AwaitableRoutine FadeSceneAudio(float from, float to, float fadeDuration);

  Ref<AudioMixer> audioMixer;
  std::string masterVolumeParameterName = "MasterVolume";
  std::string musicVolumeParameterName = "MusicVolume";
  std::string ambianceVolumeParameterName = "AmbianceVolume";
  std::string soundVolumeParameterName = "SoundVolume";
  std::string uiVolumeParameterName = "UiVolume";
  std::string speechVolumeParameterName = "SpeechVolume";
  /// The mixer's authored level of each parameter, which is the loudest that the player can set.
  std::map<std::string, float> dbRangeMax;
  float soundVolumeRatio = 1;
  float currentSceneAudioVolumeScaleFactor = 1;
};

}  // namespace sorvane
