/*
 * Drives the main menu: its buttons either swap panels within the scene or hand over to
 * SceneHandler for another one. Play loads the current save slot first and switches only if that
 * worked. The cancel input, heard only while the menu is enabled, closes whatever is open from the
 * innermost outwards. MainMenuFocusManager runs beside it and on every update keeps the selection
 * within the settings panels, or within the error message while that is shown.
 */
#include "ui/MainMenu.h"

#include "audio/AudioManager.h"
#include "cameras/FadeSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/GameInput.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameMetadata.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/ErrorMessageUi.h"
#include "ui/FocusPanel.h"
#include "ui/SettingsMenu.h"

namespace sorvane {

namespace {

void SwitchTo(StorySceneId scene) { SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithAudio); }

}  // namespace

void MainMenu::Describe(Type<MainMenu>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("playButton", &MainMenu::playButton);
  type.Field("signOutButton", &MainMenu::signOutButton);
  type.Field("wishlistButton", &MainMenu::wishlistButton);
  type.Field("settingsMenu", &MainMenu::settingsMenu);
  type.Field("settingsPanel", &MainMenu::settingsPanel);
  type.Field("mainPanel", &MainMenu::mainPanel);
  type.Field("focusManager", &MainMenu::focusManager);
  type.Field("QuitGameDialog", &MainMenu::QuitGameDialog);
  type.Field("QuitGameCancelButton", &MainMenu::QuitGameCancelButton);
  type.Field("confirmSound", &MainMenu::confirmSound);
  type.Field("txtGamerTag", &MainMenu::txtGamerTag);
  type.Field("storeAddresses", &MainMenu::storeAddresses);
  type.Method("Btn_MainMenuePlay", &MainMenu::Btn_MainMenuePlay);
  type.Method("Btn_SwitchSaveGame", &MainMenu::Btn_SwitchSaveGame);
  type.Method("Btn_SwitchProfile", &MainMenu::Btn_SwitchProfile);
  type.Method("Btn_MainMenueSettings", &MainMenu::Btn_MainMenueSettings);
  type.Method("Btn_MainMenueCredits", &MainMenu::Btn_MainMenueCredits);
  type.Method("Btn_MainMenueQuit", &MainMenu::Btn_MainMenueQuit);
  type.Method("Btn_ReturnCam", &MainMenu::Btn_ReturnCam);
  type.Method("Btn_OpenStore", &MainMenu::Btn_OpenStore);
  type.Method("OpenQuitGameDialog", &MainMenu::OpenQuitGameDialog);
  type.Method("CloseQuitGameDialog", &MainMenu::CloseQuitGameDialog);
}

void MainMenu::OnCreated() {
  // The override replaces the base's own setup, so that has to be called here.
  SceneHandlerEventObserver::OnCreated();
  // The listener's pause and the time scale are global and may still be as the last scene left
  // them; IntroOutro pauses the listener on its way here.
  Audio::Current().listenerPaused = false;
  Time::SetScale(1);
  settingsPanel->SetActive(false);
  if (wishlistButton) wishlistButton->object.SetActive(false);
  if (txtGamerTag) txtGamerTag->SetActive(false);
  // The sign-out button, like the wishlist button and the gamer tag, may be unassigned.
  if (signOutButton) {
    signOutButton->object.SetActive(true);
    const bool signedIn = Platform::Current().gamesService.isSignedIn;
    signOutButton->object.GetInChildren<LocalizedUiText>()->UpdateText(signedIn ? "ui.mm.sign-out" : "ui.mm.sign-in");
  }
}

void MainMenu::OnStarted() {
  SavegameManager::Instance()->WriteSettings();
  // When this was enabled, the button was not yet there to hear of its selection.
  EventSystem::Current().Reselect(playButton->object);
}

void MainMenu::OnEnabled() {
  EventSystem::Current().Reselect(playButton->object);
  GameInput::cancelButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { OnBack(); });
}

// Without this, cancel would still reach a disabled menu.
void MainMenu::OnDisabled() { GameInput::cancelButton.ButtonDown.Unsubscribe(this); }

void MainMenu::OnBack() {
  // From a page within the settings, the first cancel closes that page and the second returns to
  // the main panel.
  if (settingsMenu->IsAnythingExceptMainSettingsMenuOpen()) {
    settingsMenu->CloseActivePage();
  } else if (QuitGameDialog->IsActive()) {
    CloseQuitGameDialog();
  } else {
    Btn_ReturnCam();
  }
}

void MainMenu::Btn_MainMenuePlay() {
  // A second press would replace the directors under the switch that the first began.
  if (SceneHandler::Instance()->IsSwitching()) return;
  confirmSound->Play();
  if (TestingVariables::Current().bSkipOpeningCutscene) Find<AudioManager>()->GetChannel(Channel::Music1)->Stop();
  SceneHandler::Instance()->ResetSceneDirectors();

  const auto manager = SavegameManager::Instance();
  // A load that fails ends the method before any switch, so the player stays in the menu with an
  // error in the log.
  const int slot = manager->CurrentSlotIndex();
  // Back to where it was last saved, or, for one that could not be, to where it was to be saved last.
  if (!manager->LoadSavegame(slot)) return Log::Error("Could not load savegame in slot {}", slot);
  GameMetadata& metadata = *GameMetadata::Current();
  // Read only after the load has succeeded, so that the scene to resume comes from the chosen
  // slot. It is stored as the last scene before the switch begins.
  metadata.lastStoryScene = metadata.StorySceneToResume();
  SwitchTo(metadata.lastStoryScene);
  if (const auto testing = TestingVariables::Instance()) testing->Settings.bDisableSections = false;
}

void MainMenu::Btn_SwitchSaveGame() {
  confirmSound->Play();
  SwitchTo(StorySceneId::ProfileSelection);
}

void MainMenu::Btn_SwitchProfile() { confirmSound->Play(); }

void MainMenu::Btn_MainMenueSettings() {
  confirmSound->Play();
  mainPanel->SetActive(false);
  settingsPanel->SetActive(true);
}

void MainMenu::Btn_MainMenueCredits() {
  mainPanel->SetActive(false);
  confirmSound->Play();
  SwitchTo(StorySceneId::Credits);
}

void MainMenu::Btn_MainMenueQuit() {
  confirmSound->Play();
  World::Current().Quit();
}

// Serves as the way back from the settings and as the fallback of OnBack. With the main panel
// already up, it changes no panel but still writes the settings.
void MainMenu::Btn_ReturnCam() {
  focusManager->ResetLastSelected();
  settingsPanel->SetActive(false);
  mainPanel->SetActive(true);
  SavegameManager::Instance()->WriteSettings();
}

// The index has to lie within storeAddresses, as at() throws beyond its end.
void MainMenu::Btn_OpenStore(int index) { Platform::Current().OpenWebAddress(storeAddresses.at(index)); }

void MainMenu::OpenQuitGameDialog() {
  QuitGameDialog->SetActive(true);
  // Cancel is selected first, so a confirm pressed too quickly does not quit the game.
  EventSystem::Current().Select(QuitGameCancelButton);
}

void MainMenu::CloseQuitGameDialog() {
  QuitGameDialog->SetActive(false);
  // The dialog's selected button has just gone inactive with it, so the focus needs a new place.
  playButton->Select();
}

void MainMenuFocusManager::Describe(Type<MainMenuFocusManager>& type) {
  type.Field("settingsPanels", &MainMenuFocusManager::settingsPanels);
  type.Field("reCheckSelectedOnSceneVisible", &MainMenuFocusManager::reCheckSelectedOnSceneVisible);
  type.Field("timer", &MainMenuFocusManager::timer);
}

void MainMenuFocusManager::OnCreated() { errorMessagePanel = ErrorMessageUi::FindScreenBlocker(); }

void MainMenuFocusManager::OnStarted() {
  if (reCheckSelectedOnSceneVisible) StartRoutine(ReSelectLater());
}

Routine MainMenuFocusManager::ReSelectLater() {
  // Gives the scene time to become visible before the selection is renewed.
  co_await Seconds(timer);
  ReSelectButton();
}

void MainMenuFocusManager::OnUpdate() {
  if (IsShown(errorMessagePanel)) {
    if (const auto panel = errorMessagePanel->Get<FocusPanel>()) {
      KeepSelectionWithin(panel->buttonScope, lastOnErrorMessage_, panel->defaultSelection);
    }
    // Returns even if the error panel has no FocusPanel, so the menu behind it cannot draw the
    // selection back while the message is up.
    return;
  }
  selections_.Keep(settingsPanels);
}

void MainMenuFocusManager::ReSelectButton() {
  // Clears the selection and runs the update at once, so that a button is chosen afresh without
  // waiting for the next frame.
  EventSystem::Current().Select(nullptr);
  OnUpdate();
}

}  // namespace sorvane
