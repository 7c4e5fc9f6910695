/*
 * Turns presses of the pause and cancel buttons, and the loss of the window's focus, into one
 * paused state: time scale 0, sound paused, pause screen shown, Pause scope entered. UNPauseGame
 * undoes what PauseGame did, and the ways back into play run through it. While the game is paused
 * both buttons lead to OnBack, which closes only the innermost thing open. The dialogs for leaving
 * take their warning from what the disk holds of the story.
 */
#include "ui/Pause.h"

#include "cameras/FadeSettings.h"
#include "communicator/CellUIManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "investigation/NumberPadManager.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameMetadata.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/FocusManager.h"
#include "ui/Labels.h"
#include "ui/SettingsMenu.h"

namespace sorvane {

void Pause::Describe(Type<Pause>& type) {
  type.Field("pauseUiScreen", &Pause::pauseUiScreen);
  type.Field("pausePanel", &Pause::pausePanel);
  type.Field("buttonsHub", &Pause::buttonsHub);
  type.Field("initiallySelectedButton", &Pause::initiallySelectedButton);
  type.Field("settingsMenu", &Pause::settingsMenu);
  type.Field("QuitGameDialog", &Pause::QuitGameDialog);
  type.Field("QuitGameCancelButton", &Pause::QuitGameCancelButton);
  type.Field("MainMenuDialog", &Pause::MainMenuDialog);
  type.Field("MainMenuCancelButton", &Pause::MainMenuCancelButton);
  type.Field("QuitGameWarning", &Pause::QuitGameWarning);
  type.Field("MainMenuWarning", &Pause::MainMenuWarning);
  type.Field("confirmAudio", &Pause::confirmAudio);
  type.Method("UnPause", &Pause::UnPause);
  type.Method("PauseContinueGame", &Pause::PauseContinueGame);
  type.Method("PauseQuitGame", &Pause::PauseQuitGame);
  type.Method("OpenQuitGameDialog", &Pause::OpenQuitGameDialog);
  type.Method("CloseQuitGameDialog", &Pause::CloseQuitGameDialog);
  type.Method("OpenBackToMenuDialog", &Pause::OpenBackToMenuDialog);
  type.Method("CloseBackToMenuDialog", &Pause::CloseBackToMenuDialog);
  type.Method("BackToMenu", &Pause::BackToMenu);
  type.Method("Btn_ShowSettingsMenu", &Pause::Btn_ShowSettingsMenu);
}

// As long as this is null, IsRefused turns pause and back presses away.
void Pause::OnInstanceCreated() { handler = SceneHandler::Instance(); }

void Pause::OnEnabled() {
  GameInput::togglepauseButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { OnPause(); });
  GameInput::cancelButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { OnBack(); });
}

void Pause::OnDisabled() {
  GameInput::togglepauseButton.ButtonDown.Unsubscribe(this);
  GameInput::cancelButton.ButtonDown.Unsubscribe(this);
}

void Pause::PauseGame() {
  BGamePausedCell = true;
  Audio::Current().listenerPaused = true;
  // Kept only on the way into the pause. A second call while paused would find 0 here and store
  // it, and time would stand still after the pause. A slow shot at 0.3 is stored as 0.3 and gets
  // it back in UNPauseGame.
  if (!BGamePaused) scaleBeforePause_ = Time::Scale();
  BGamePaused = true;
  Time::SetScale(0);
  if (const auto focus = Find<FocusManager>()) focus->ResetLastSelected("pause");
  pauseUiScreen->SetActive(true);
  InputScopes::EnterScope(InputScope::Pause);
  OnGamePauseStateChanged(true);
}

void Pause::UNPauseGame() {
  StartRoutine(ReleaseCell());
  Audio::Current().listenerPaused = false;
  BGamePaused = false;
  // A slow shot goes on as slowly as before. Whatever set the time while the game was paused has the last word.
  if (Time::Scale() == 0) Time::SetScale(scaleBeforePause_);
  pauseUiScreen->SetActive(false);
  InputScopes::LeaveScope(InputScope::Pause);
  OnGamePauseStateChanged(false);
}

Routine Pause::ReleaseCell() {
  co_await NextFrame();
  // Copies the flag instead of clearing it: if the game was paused again within that frame,
  // BGamePaused is true and the communicator stays blocked.
  BGamePausedCell = BGamePaused;
}

bool Pause::IsRefused() const {
  // PauseGame does not ask this itself. OnPause asks it beforehand, while OnFocusChanged has a
  // test of its own.
  return !handler || !handler->ActiveSceneDirector() || StorySceneIds::PreventsPause(handler->CurrentStoryScene());
}

void Pause::OnPause() {
  if (BGamePaused) return OnBack();
  if (IsRefused()) return;
  const auto cell = Find<CellUIManager>();
  const auto numberPad = Find<NumberPadManager>(Search::IncludeInactive);
  // An open communicator or number pad keeps the press from pausing the game.
  if (!(cell && cell->IsCellOpen()) && !(numberPad && numberPad->IsNumberPadOpen())) PauseGame();
}

// One press takes one step: the settings come first, then an open dialog, and only with none of
// them open does the pause end. Outside a pause the cancel button does nothing here.
void Pause::OnBack() {
  if (IsRefused() || !BGamePaused) return;
  if (settingsMenu && settingsMenu->IsOpen()) {
    settingsMenu->CloseActivePage();
  } else if (MainMenuDialog->IsActiveSelf()) {
    CloseBackToMenuDialog();
  } else if (QuitGameDialog->IsActiveSelf()) {
    CloseQuitGameDialog();
  } else {
    UNPauseGame();
  }
}

void Pause::UnPause() {
  if (IsRefused() || !BGamePaused) return;
  if (settingsMenu) settingsMenu->CloseDiscardingChanges();
  // The dialogs are closed one by one because each has an active flag of its own. Hiding only the
  // screen around them would leave that flag set, and the dialog would be there again at the next
  // pause.
  if (MainMenuDialog->IsActiveSelf()) CloseBackToMenuDialog();
  if (QuitGameDialog->IsActiveSelf()) CloseQuitGameDialog();
  UNPauseGame();
}

// Does two separate things: losing the focus pauses a running game, and it switches input off
// until the focus returns. Regaining the focus gives input back but does not end the pause.
void Pause::OnFocusChanged(bool hasFocus) {
  const auto& switches = TestingVariables::Current();
  const auto bindings = SceneBindings::Instance();
  // A switch resets the input scopes and waits on game time, so a pause within one could never be left.
  const bool isSwitching = handler && handler->IsSwitching();
  const bool isPlaying = bindings && bindings->CurrentSceneIsGameScene() && !isSwitching;
  if (!hasFocus && !BGamePaused && !switches.bPreventAutoPause && isPlaying) PauseGame();

  if (switches.bDontAffectInputOnApplicationFocus) return;
  // A Disabled token that was there already belongs to a switch or a director, who will take it away.
  const bool ownsToken = std::exchange(switchedInputOff_, false);
  // The flag is already cleared on this way out. The switch has reset the scopes and our token
  // with them, so a flag left set would later take away a token that belongs to someone else.
  if (isSwitching) return;
  if (hasFocus) {
    if (ownsToken) InputScopes::SetActive(true);
  } else if (std::ranges::count(InputScopes::StackContents(), InputScope::Disabled) == 0) {
    InputScopes::SetActive(false);
    switchedInputOff_ = true;
  }
}

void Pause::OnQuit() { InputScopes::SetActive(false); }

void Pause::PauseQuitGame() {
  confirmAudio->Play();
  World::Current().Quit();
}

void Pause::OpenQuitGameDialog() {
  ShowWhereTheGameGoesOn(*QuitGameWarning);
  QuitGameDialog->SetActive(true);
  // Selected after its dialog has become active. With the cancel button selected, a hasty confirm
  // stays in the game.
  EventSystem::Current().Select(QuitGameCancelButton);
}

void Pause::OpenBackToMenuDialog() {
  ShowWhereTheGameGoesOn(*MainMenuWarning);
  MainMenuDialog->SetActive(true);
  EventSystem::Current().Select(MainMenuCancelButton);
}

// Chooses between a general warning, one for a story that is nowhere on the disk, and one that
// names the scene where the story resumes. If saving failed on entering scene B and the disk still
// resumes at A, the label names A.
void Pause::ShowWhereTheGameGoesOn(LocalizedUiText& warning) {
  const auto handler = SceneHandler::Instance();
  const auto savegames = SavegameManager::Instance();
  if (!savegames || !savegames->CurrentSavegame()) return warning.UpdateText("ui.pause.progress-warning");
  // What the disk holds of the story now, as far as the game has seen it.
  const DiskKnowledge::Stored& stored = savegames->CurrentSavegameOnDisk();
  if (stored.place == DiskKnowledge::Place::Nowhere) return warning.UpdateText("ui.pause.progress-warning-not-saved");
  // Without metadata the next test returns first, so this None is not made into the id of a scene
  // name.
  const StorySceneId resumeAt = stored.metadata ? stored.metadata->StorySceneToResume() : StorySceneId::None;
  if (!stored.metadata || !handler || resumeAt == handler->CurrentStoryScene()) {
    return warning.UpdateText("ui.pause.progress-warning");
  }
  // Put together here, so the label keeps no id that a change of language would bring back.
  warning.ClearText();
  SetLabel(*warning.Get<Text>(), Format(Localized(stored.olderCopy ? "ui.pause.progress-warning-older-copy"
                                                                   : "ui.pause.progress-warning-unsaved"),
                                        Localized(fmt::format("scenes.{}.name", resumeAt))));
}

void Pause::CloseQuitGameDialog() { CloseDialog(*QuitGameDialog); }

void Pause::CloseBackToMenuDialog() { CloseDialog(*MainMenuDialog); }

void Pause::CloseDialog(Object& dialog) {
  confirmAudio->Play();
  dialog.SetActive(false);
  // The button selected until now went inactive with the dialog, so the selection needs a new home
  // in the menu.
  initiallySelectedButton->Select();
}

void Pause::BackToMenu() {
  confirmAudio->Play();
  MainMenuDialog->SetActive(false);
  // Comes before the switch, which waits on game time and could not go on at scale 0. It may bring
  // back a slow shot's 0.3, so the scale of 1 has to be set after it.
  UNPauseGame();
  // The scene is left, and a slow shot with it.
  Time::SetScale(1);
  handler->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
}

void Pause::Btn_ShowSettingsMenu() {
  // Checked before the hub is hidden, so that the player is not left with an empty pause screen.
  if (!settingsMenu) return Log::Warning("Pause.settingsMenu is not set");
  confirmAudio->Play();
  buttonsHub->SetActive(false);
  settingsMenu->mainSettingsPanel->SetActive(true);
}

}  // namespace sorvane
