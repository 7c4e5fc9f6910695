// The settings page for language, dialogue and vibration.
#pragma once

#include "Game.h"
#include "ui/SettingsPage.h"

namespace sorvane {

// Carries the page's values between its buttons and GameSettings: UpdateView is handed the
// settings to display, Store writes into the settings it is given and leaves the page unchanged,
// and Confirm ignores its argument and triggers the update through SettingsManager.
class GameSettingsPanel : public SettingsPage {
 public:
  static inline Event<float> OnTextBrightnessChanged;
  static void Describe(Type<GameSettingsPanel>& type);

  Ref<StringSelectionButton> btnLanguage;
  Ref<BoolSelectionButton> btnTimer, btnColor, btnReveal, btnVibration;
  Ref<FloatSelectionButton> btnTextBrightness;

 private:
  void OnCreated() override;
  void UpdateView(const GameSettings& settings) override;
  void Store(GameSettings& settings) const override;
  void Confirm(const GameSettings& /*settings*/) override { SettingsManager::TriggerGameSettingsUpdate(); }
  void Cancel(const GameSettings& settings) override;
};

}  // namespace sorvane
