/*
 * Carries the game settings between the stored values and the buttons of one settings page.
 * UpdateView fills the buttons and Store reads them back. Language and text brightness take effect
 * while the player is still choosing, so Cancel has to put those two back.
 */
#include "ui/GameSettingsPanel.h"

#include "localization/LocalizationManager.h"

namespace sorvane {

void GameSettingsPanel::Describe(Type<GameSettingsPanel>& type) {
  type.Base<SettingsPage>();
  type.Field("btnLanguage", &GameSettingsPanel::btnLanguage);
  type.Field("btnTimer", &GameSettingsPanel::btnTimer);
  type.Field("btnColor", &GameSettingsPanel::btnColor);
  type.Field("btnReveal", &GameSettingsPanel::btnReveal);
  type.Field("btnVibration", &GameSettingsPanel::btnVibration);
  type.Field("btnTextBrightness", &GameSettingsPanel::btnTextBrightness);
}

void GameSettingsPanel::OnCreated() {
  SettingsPage::OnCreated();
  // Applies the language as soon as it is chosen, before anything is stored. A further preview
  // added here needs its counterpart in Cancel.
  PreviewWith(btnLanguage, [](const std::string& code) { Find<LocalizationManager>()->SwitchToLanguage(code); });
  PreviewWith(btnTextBrightness, [](float value) { OnTextBrightnessChanged(value); });
}

void GameSettingsPanel::UpdateView(const GameSettings& settings) {
  // The language button gets its list of choices along with the current one, while the others are
  // given just a value.
  Load(*btnLanguage, SettingsManager::GetPossibleLanguages(), settings.locale.id);
  Load(*btnTimer, settings.dialog.dialogTimer);
  Load(*btnColor, settings.dialog.coloredText);
  Load(*btnReveal, settings.dialog.revealDialogTextOverTime);
  Load(*btnVibration, settings.controls.controllerVibration);
  Load(*btnTextBrightness, settings.dialog.textBrightness);
}

// Writes into the settings object it is given and nothing more. A setting added to the page needs
// a line both here and in UpdateView, or the player's choice is lost.
void GameSettingsPanel::Store(GameSettings& settings) const {
  settings.locale.id = btnLanguage->SelectedItem();
  settings.dialog.dialogTimer = btnTimer->SelectedItem();
  settings.dialog.coloredText = btnColor->SelectedItem();
  settings.dialog.revealDialogTextOverTime = btnReveal->SelectedItem();
  settings.controls.controllerVibration = btnVibration->SelectedItem();
  StorePercentage(*btnTextBrightness, settings.dialog.textBrightness);
}

// Applies the values from `settings` again. The other four buttons have no preview here, so there
// is nothing to undo for them.
void GameSettingsPanel::Cancel(const GameSettings& settings) {
  Find<LocalizationManager>()->SwitchToLanguage(settings.locale.id);
  OnTextBrightnessChanged(settings.dialog.textBrightness);
}

}  // namespace sorvane
