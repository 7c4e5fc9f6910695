/*
 * Runs the edit cycle that the settings pages share, while derived pages supply UpdateView, Store,
 * Confirm and Cancel. Enabling a page fills its rows from the current settings, and edits then
 * live in the rows alone. Btn_Confirm copies them into the settings and announces them; Btn_Cancel
 * hands the untouched settings to Cancel. Both end by showing the menu's main panel.
 */
#include "ui/SettingsPage.h"

#include "engine/ui/Button.h"
#include "localization/LocalizedUiText.h"
#include "ui/SettingsMenu.h"

namespace sorvane {

void SettingsPage::Describe(Type<SettingsPage>& type) {
  type.Field("settingsMenu", &SettingsPage::settingsMenu);
  type.Field("descriptionText", &SettingsPage::descriptionText);
  type.Field("discardChangesDialogWindow", &SettingsPage::discardChangesDialogWindow);
  type.Field("discardChangesDialogCancel", &SettingsPage::discardChangesDialogCancel);
  type.Field("discardChangesDialogDiscard", &SettingsPage::discardChangesDialogDiscard);
  type.Method("Btn_Confirm", &SettingsPage::Btn_Confirm);
  type.Method("Btn_Cancel", &SettingsPage::Btn_Cancel);
  type.Method("Btn_ResetToDefaults", &SettingsPage::Btn_ResetToDefaults);
  type.Method("ShowDiscardChangesDialog", &SettingsPage::ShowDiscardChangesDialog);
}

void SettingsPage::OnCreated() {
  ShowDiscardChangesDialog(false);
  discardChangesDialogCancel->OnClick.Subscribe(this, [this] { ShowDiscardChangesDialog(false); });
  discardChangesDialogDiscard->OnClick.Subscribe(this, [this] {
    // The pages share one dialog.
    if (!object.IsActive()) return;
    ShowDiscardChangesDialog(false);
    Btn_Cancel();
  });
}

void SettingsPage::OnEnabled() {
  // Filling a row raises its change event even if the index stays the same. The flag keeps
  // PreviewWith from taking that for an edit by the player.
  opening_ = true;
  UpdateView(*SettingsManager::CurrentSettings());
  opening_ = false;
}

void SettingsPage::Btn_Confirm() {
  object.SetActive(false);
  GameSettings& settings = *SettingsManager::CurrentSettings();
  // Store has to come before Confirm, which passes these same settings on and would otherwise
  // announce the old values.
  Store(settings);
  Confirm(settings);
  settingsMenu->mainSettingsPanel->SetActive(true);
}

void SettingsPage::Btn_Cancel() {
  object.SetActive(false);
  Cancel(*SettingsManager::CurrentSettings());
  settingsMenu->mainSettingsPanel->SetActive(true);
}

// Only the rows change, so the defaults still need confirming and can be cancelled. As opening_ is
// false here, the previews do run.
void SettingsPage::Btn_ResetToDefaults() { UpdateView(SettingsManager::CreateDefaultSettings(true)); }

bool SettingsPage::AreThereUnconfirmedChanges() const {
  // Starting from a copy of the current settings makes whatever this page has no row for compare
  // equal, and gives StorePercentage the old value to measure against.
  GameSettings edited = *SettingsManager::CurrentSettings();
  Store(edited);
  return edited != *SettingsManager::CurrentSettings();
}

void SettingsPage::NotifyAboutUnconfirmedChangesOrClose() {
  if (AreThereUnconfirmedChanges()) {
    ShowDiscardChangesDialog(true);
  } else {
    Btn_Cancel();
  }
}

void SettingsPage::Ui_ShowDescription(const LocalizedTextReference& text) {
  descriptionText->UpdateText(DescriptionOf(text));
}

std::string SettingsPage::DescriptionOf(const LocalizedTextReference& row) const { return row.StrRefId(); }

void SettingsPage::Ui_HideDescription() { descriptionText->UpdateText("tooltip.settings.info"); }

void SettingsPage::Load(SelectionButton<bool>& row, bool value) {
  Load(row, {{"ui.settings.no-disabled-setting", "ui.settings.yes-enabled-setting"}, {false, true}}, value);
}

void SettingsPage::Load(SelectionButton<float>& row, float percentage) {
  auto choices = SettingsManager::GetPercentageValues();
  // SetSelectedItem looks for an exact match and falls back to the first value, so the setting is
  // first moved to a listed one. With choices 0, 0.5 and 1, a setting of 0.6 shows as 0.5. The
  // list must not be empty.
  const float nearest = std::ranges::min(choices.values, {}, [&](float each) { return Distance(each, percentage); });
  Load(row, std::move(choices), nearest);
}

void SettingsPage::StorePercentage(const SelectionButton<float>& row, float& setting) {
  constexpr float kRelativeTolerance = 0.000001f;
  const float shown = row.SelectedItem();
  // The tolerance grows with the values. A row at 0.5 against a setting of 0.50000006 differs by
  // about 0.00000006, below the limit of 0.0000005, and the setting stays; against 0.6 it is
  // overwritten.
  if (Distance(shown, setting) >= kRelativeTolerance * std::max(shown, setting)) setting = shown;
}

// Needs a LocalizedTextReference on the same object and a SettingsPage among the parents.
void SettingDescription::OnSelect() {
  object.GetInParents<SettingsPage>()->Ui_ShowDescription(*Get<LocalizedTextReference>());
}

void SettingDescription::OnDeselect() { object.GetInParents<SettingsPage>()->Ui_HideDescription(); }

}  // namespace sorvane
