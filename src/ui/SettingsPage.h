// A page of settings is a small transaction: its rows start from the settings in use, a change is previewed where it
// can be heard or seen, and only Confirm keeps it.
#pragma once

#include "Game.h"
#include "persistence/SettingsManager.h"
#include "ui/SelectionButton.h"

namespace sorvane {

class LocalizedTextReference;
class LocalizedUiText;
class SettingsMenu;

class SettingsPage : public Component {
 public:
  static void Describe(Type<SettingsPage>& type);

  Ref<SettingsMenu> settingsMenu;
  Ref<LocalizedUiText> descriptionText;
  Ref<Object> discardChangesDialogWindow;
  Ref<Button> discardChangesDialogCancel, discardChangesDialogDiscard;

  void Btn_Confirm();
  void Btn_Cancel();
  void Btn_ResetToDefaults();
  void NotifyAboutUnconfirmedChangesOrClose();
  void ShowDiscardChangesDialog(bool openDialog) { discardChangesDialogWindow->SetActive(openDialog); }
  bool AreThereUnconfirmedChanges() const;
  void Ui_ShowDescription(const LocalizedTextReference& text);
  void Ui_HideDescription();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

  /// Shows the settings in the rows.
  virtual void UpdateView(const GameSettings& settings) = 0;
  /// Copies the rows into the settings.
  virtual void Store(GameSettings& settings) const = 0;
  /// Announces the settings just stored.
  virtual void Confirm(const GameSettings& settings) = 0;
  /// Undoes the previews.
  virtual void Cancel(const GameSettings& settings) = 0;
  /// What the description line says while this row is selected: the row's own description unless the page knows better.
  virtual std::string DescriptionOf(const LocalizedTextReference& row) const;

  /// Calls `preview` on every change of the row but for those that opening the page makes.
  template <class Row, class Preview>
  void PreviewWith(const Ref<Row>& row, Preview preview) {
    row->OnItemChanged.Subscribe(this, [this, preview](auto item) {
      if (!opening_) preview(item);
    });
  }

  template <class T>
  static void Load(SelectionButton<T>& row, SettingChoices<T> choices, const T& value) {
    row.SetItems(std::move(choices.labels), std::move(choices.values));
    row.SetSelectedItem(value);
  }
  static void Load(SelectionButton<bool>& row, bool value);
  static void Load(SelectionButton<float>& row, float percentage);
  /// Leaves a setting alone that differs from the row by rounding only, so that it does not count as changed.
  static void StorePercentage(const SelectionButton<float>& row, float& setting);

 private:
  bool opening_ = false;
};

/// On a row: has the page's description line show the row's LocalizedTextReference while the row is selected.
class SettingDescription : public Component, public SelectionListener {
 public:
  void OnSelect() override;
  void OnDeselect() override;
};

}  // namespace sorvane
