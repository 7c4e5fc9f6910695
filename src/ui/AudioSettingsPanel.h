// The settings page for volumes, voice-over and subtitles, and the sounds by which a volume is judged.
#pragma once

#include "Game.h"
#include "audio/AudioAsset.h"
#include "ui/SettingsPage.h"

namespace sorvane {

class AudioSettingsPanel : public SettingsPage {
 public:
  static inline Event<float> OnMasterVolumeChanged, OnMusicVolumeChanged, OnSoundVolumeChanged, OnSpeechVolumeChanged;
  static void Describe(Type<AudioSettingsPanel>& type);

  Ref<FloatSelectionButton> btnMasterVolume, btnMusicVolume, btnSoundVolume, btnSpeechVolume;
  Ref<StringSelectionButton> btnVoiceoverLanguage;
  Ref<BoolSelectionButton> btnSubtitles;

 private:
  void OnCreated() override;
  void UpdateView(const GameSettings& settings) override;
  void Store(GameSettings& settings) const override;
  void Confirm(const GameSettings& settings) override;
  void Cancel(const GameSettings& settings) override;
};

class AudioVolumeSamples : public Component {
 public:
  static void Describe(Type<AudioVolumeSamples>& type);

  /// Each may be unset.
  Asset<AudioAsset> masterSampleClip, musicSampleClip, soundSampleClip, speechSampleClip;

 private:
  void OnCreated() override;
};

}  // namespace sorvane
