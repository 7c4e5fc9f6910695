/*
 * Drives the volume rows of a settings page from one table, which the page and the sample player
 * share. Moving a row applies the volume at once and raises a static event, to which
 * AudioVolumeSamples answers by playing the matching clip; the two components need no reference to
 * each other. The settings themselves are written in Store, so until then a preview can be taken
 * back by applying the stored values again.
 */
#include "ui/AudioSettingsPanel.h"

#include "audio/AudioManager.h"
#include "audio/VolumeManager.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

namespace sorvane {

namespace {

// Ties together all that belongs to one volume. Member pointers let the same loops serve every row
// on whichever panel, settings or samples object is at hand.
struct Volume {
  Ref<FloatSelectionButton> AudioSettingsPanel::* row;
  float GameSettings::AudioSettings::* setting;
  void (VolumeManager::*apply)(float);
  Event<float>* changed;
  Asset<AudioAsset> AudioVolumeSamples::* sample;
};

using Panel = AudioSettingsPanel;
using Stored = GameSettings::AudioSettings;
// The callbacks below keep references to these entries, so the table needs static storage; a local
// copy would leave them dangling.
constexpr Volume kVolumes[] = {
    {&Panel::btnMasterVolume, &Stored::volumeMaster, &VolumeManager::SetMasterVolume, &Panel::OnMasterVolumeChanged,
     &AudioVolumeSamples::masterSampleClip},
    {&Panel::btnMusicVolume, &Stored::volumeMusic, &VolumeManager::SetMusicVolume, &Panel::OnMusicVolumeChanged,
     &AudioVolumeSamples::musicSampleClip},
    {&Panel::btnSoundVolume, &Stored::volumeSound, &VolumeManager::SetSoundVolume, &Panel::OnSoundVolumeChanged,
     &AudioVolumeSamples::soundSampleClip},
    {&Panel::btnSpeechVolume, &Stored::volumeSpeech, &VolumeManager::SetSpeechVolume, &Panel::OnSpeechVolumeChanged,
     &AudioVolumeSamples::speechSampleClip},
};

// The unary * binds before .*, so the manager is dereferenced first and the setter is then called
// on it. The manager is looked up at each call and must exist by then.
void Apply(const Volume& volume, float ratio) { (*Find<VolumeManager>().*volume.apply)(ratio); }

}  // namespace

void AudioSettingsPanel::Describe(Type<AudioSettingsPanel>& type) {
  type.Base<SettingsPage>();
  type.Field("btnMasterVolume", &AudioSettingsPanel::btnMasterVolume);
  type.Field("btnMusicVolume", &AudioSettingsPanel::btnMusicVolume);
  type.Field("btnSoundVolume", &AudioSettingsPanel::btnSoundVolume);
  type.Field("btnSpeechVolume", &AudioSettingsPanel::btnSpeechVolume);
  type.Field("btnVoiceoverLanguage", &AudioSettingsPanel::btnVoiceoverLanguage);
  type.Field("btnSubtitles", &AudioSettingsPanel::btnSubtitles);
}

void AudioSettingsPanel::OnCreated() {
  SettingsPage::OnCreated();
  for (const Volume& volume : kVolumes) {
    PreviewWith(this->*volume.row, [&volume](float ratio) {
      // The volume comes before the event, because the event starts the sample, which is to sound
      // at the new volume.
      Apply(volume, ratio);
      (*volume.changed)(ratio);
    });
  }
  // The label takes the font of the locale just picked, since its name may need glyphs that the
  // font of the previous one lacks.
  btnVoiceoverLanguage->OnItemChanged.Subscribe(this, [this](const std::string& code) {
    btnVoiceoverLanguage->txtSelectedItem->font = Find<LocalizationManager>()->GetFontForLocale(code);
  });
}

void AudioSettingsPanel::UpdateView(const GameSettings& settings) {
  Load(*btnVoiceoverLanguage, SettingsManager::GetPossibleVoiceoverLanguages(), settings.audio.voiceoverLocale.id);
  for (const Volume& volume : kVolumes) Load(*(this->*volume.row), settings.audio.*volume.setting);
  Load(*btnSubtitles, settings.audio.monologSubtitles);
}

// Only fills the given settings. Switching the voice-over language is left to Confirm.
void AudioSettingsPanel::Store(GameSettings& settings) const {
  settings.audio.voiceoverLocale.id = btnVoiceoverLanguage->SelectedItem();
  for (const Volume& volume : kVolumes) StorePercentage(*(this->*volume.row), settings.audio.*volume.setting);
  settings.audio.monologSubtitles = btnSubtitles->SelectedItem();
}

void AudioSettingsPanel::Confirm(const GameSettings& settings) {
  Find<LocalizationManager>()->SwitchToVoiceOverLanguage(settings.audio.voiceoverLocale.id);
  SettingsManager::TriggerAudioSettingsUpdate();
}

// Only the volumes need restoring, as they are what the preview has changed. Apply raises no
// event, so no sample plays here.
void AudioSettingsPanel::Cancel(const GameSettings& settings) {
  for (const Volume& volume : kVolumes) Apply(volume, settings.audio.*volume.setting);
}

void AudioVolumeSamples::Describe(Type<AudioVolumeSamples>& type) {
  type.Field("masterSampleClip", &AudioVolumeSamples::masterSampleClip);
  type.Field("musicSampleClip", &AudioVolumeSamples::musicSampleClip);
  type.Field("soundSampleClip", &AudioVolumeSamples::soundSampleClip);
  type.Field("speechSampleClip", &AudioVolumeSamples::speechSampleClip);
}

void AudioVolumeSamples::OnCreated() {
  for (const Volume& volume : kVolumes) {
    // Refers to the member, not to a copy, so a clip set after this subscription is still the one
    // played. The callback must therefore not run once this component is gone.
    volume.changed->Subscribe(this, [&sample = this->*volume.sample](float /*ratio*/) {
      if (sample) Find<AudioManager>()->PlaySfx(sample);
    });
  }
}

}  // namespace sorvane
