// Holds the settings in use: the last used slot's at start, then those of the current savegame.
#pragma once

#include "Game.h"
#include "persistence/GameSettings.h"
#include "persistence/SharedRecord.h"
#include "utility/Singletons.h"

namespace sorvane {

class ISavegame;

/// What a settings row offers: a label for each value.
template <class T>
struct SettingChoices {
  std::vector<std::string> labels;
  std::vector<T> values;
};

class SettingsManager : public SceneSingleton<SettingsManager> {
 public:
  static inline Event<const GameSettings&> OnNewSettingsLoaded, OnGameSettingsConfirmed, OnVideoSettingsConfirmed,
      OnAudioSettingsConfirmed;
  /// With full screen or not, the resolution factor and the display's aspect ratio.
  static inline Event<bool, int, float> OnResolutionChanged;
  /// With the slot of the savegame just loaded, whose settings could not be read and now are the defaults. After
  /// OnNewSettingsLoaded, so that the player is told in the language that is now in use.
  static inline Event<int> OnUnreadableSettingsReplaced;

  /// The settings in use. Empty before the manager's first frame, and without a manager.
  static SharedRecord<GameSettings> CurrentSettings();

  /// `autoDetect` takes the languages and the resolution from the system.
  static GameSettings CreateDefaultSettings(bool autoDetect);
  static std::string GetSystemLanguageOrEnglish();
  static int GetNativeResolutionScaleFactor();
  static SettingChoices<std::string> GetPossibleLanguages();
  static SettingChoices<std::string> GetPossibleVoiceoverLanguages();
  static SettingChoices<int> GetPossibleResolutions();
  static SettingChoices<float> GetPercentageValues();
  static bool IsFullScreenAllowed();
  /// Replaces the values that this installation cannot offer, and the narration language if it has no voices.
  static void SanitizeSettings(GameSettings& settings);

  static void TriggerGameSettingsUpdate() { OnGameSettingsConfirmed(*CurrentSettings()); }
  static void TriggerVideoSettingsUpdate() { OnVideoSettingsConfirmed(*CurrentSettings()); }
  static void TriggerAudioSettingsUpdate() { OnAudioSettingsConfirmed(*CurrentSettings()); }
  /// Asks the host for that window.
  static void ApplyVideoSettings(bool fullScreen, int factor);

 protected:
  void OnInstanceCreated() override;
  void OnStarted() override;

 private:
  void OnUpdate() override;
  void UpdateCurrentSettings();
  void OnCurrentSavegameChanged(ISavegame& savegame, int slotIndex, bool created);
  static void PrintInfo();

  SharedRecord<GameSettings> currentSettings_;
};

}  // namespace sorvane
