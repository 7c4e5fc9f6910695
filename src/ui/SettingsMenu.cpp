/*
 * Moves between the main settings panel, three settings pages and the controls page by switching
 * their objects on and off. No variable records where the menu is: each query looks at which
 * object is active. A page that closes brings the main panel back itself, so this code only opens
 * pages and decides what a step back means.
 */
#include "ui/SettingsMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "persistence/SavegameManager.h"
#include "ui/FocusManager.h"
#include "ui/SettingsPage.h"

namespace sorvane {

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
  type.Field("mainSettingsPanel", &SettingsMenu::mainSettingsPanel);
  type.Field("gameSettingsPage", &SettingsMenu::gameSettingsPage);
  type.Field("videoSettingsPage", &SettingsMenu::videoSettingsPage);
  type.Field("audioSettingsPage", &SettingsMenu::audioSettingsPage);
  type.Field("controlsPage", &SettingsMenu::controlsPage);
  type.Field("discardChangesDialogWindow", &SettingsMenu::discardChangesDialogWindow);
  type.Field("discardChangesDialogCancelButton", &SettingsMenu::discardChangesDialogCancelButton);
  type.Field("pausePanel", &SettingsMenu::pausePanel);
  type.Method("Btn_GameSettings", &SettingsMenu::Btn_GameSettings);
  type.Method("Btn_VideoSettings", &SettingsMenu::Btn_VideoSettings);
  type.Method("Btn_AudioSettings", &SettingsMenu::Btn_AudioSettings);
  type.Method("Btn_Controls", &SettingsMenu::Btn_Controls);
  type.Method("CloseControls", &SettingsMenu::CloseControls);
  type.Method("Btn_Back", &SettingsMenu::Btn_Back);
  type.Method("CloseActivePage", &SettingsMenu::CloseActivePage);
}

void SettingsMenu::Btn_GameSettings() { Show(gameSettingsPage->object); }

void SettingsMenu::Btn_VideoSettings() { Show(videoSettingsPage->object); }

void SettingsMenu::Btn_AudioSettings() { Show(audioSettingsPage->object); }

void SettingsMenu::Show(Object& page) {
  mainSettingsPanel->SetActive(false);
  page.SetActive(true);
}

// Returns an empty reference when no settings page is active, also while the controls page is up:
// that one is a plain object with nothing to confirm or cancel.
Ref<SettingsPage> SettingsMenu::OpenPage() const {
  for (const auto& page : {gameSettingsPage, videoSettingsPage, audioSettingsPage}) {
    if (page->object.IsActive()) return page;
  }
  return {};
}

void SettingsMenu::CloseControls() {
  controlsPage->SetActive(false);
  mainSettingsPanel->SetActive(true);
}

void SettingsMenu::Btn_Back() {
  mainSettingsPanel->SetActive(false);
  if (const auto focus = Find<FocusManager>()) focus->ResetLastSelected("settings");
  if (pausePanel) pausePanel->SetActive(true);
  // Confirming a page changes the settings in memory; the write is requested here, on leaving the
  // menu, whether or not anything changed.
  SavegameManager::Instance()->WriteSettings();
}

void SettingsMenu::CloseActivePage() {
  EventSystem::Current().Select(nullptr);
  // The page beneath stays active while the dialog shows, so the dialog has to be tested first.
  // Otherwise a step back would ask the same question again instead of answering it with Cancel.
  if (discardChangesDialogWindow->IsActive()) {
    discardChangesDialogCancelButton->Click();
  } else if (mainSettingsPanel->IsActive()) {
    Btn_Back();
  } else if (const auto page = OpenPage()) {
    page->NotifyAboutUnconfirmedChangesOrClose();
  } else if (controlsPage->IsActive()) {
    CloseControls();
  }
}

// With the dialog hidden and the open page cancelled, no step in the loop can stop to ask. From a
// settings page the loop runs once, for the main panel; from the controls page twice, first back
// to the main panel and then out.
void SettingsMenu::CloseDiscardingChanges() {
  discardChangesDialogWindow->SetActive(false);
  if (const auto page = OpenPage()) page->Btn_Cancel();
  while (IsOpen()) CloseActivePage();
}

}  // namespace sorvane
