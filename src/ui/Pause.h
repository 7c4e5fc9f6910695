// The in-game pause: stops time and sound, shows the pause menu and steps back out of its pages and dialogs.
#pragma once

#include "Game.h"
#include "utility/Singletons.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;
class SceneHandler;
class SettingsMenu;

class Pause : public SceneSingleton<Pause> {
 public:
  static inline Event<bool> OnGamePauseStateChanged;
  static void Describe(Type<Pause>& type);

  bool BGamePaused = false;
  /// Stays set for a frame after the pause, so that the press which ended it does not reach the communicator.
  bool BGamePausedCell = false;

  Ref<Object> pauseUiScreen, pausePanel, buttonsHub;
  Ref<Button> initiallySelectedButton;
  Ref<SettingsMenu> settingsMenu;
  Ref<Object> QuitGameDialog, QuitGameCancelButton;
  Ref<Object> MainMenuDialog, MainMenuCancelButton;
  /// The dialogs' words on what leaving the scene loses.
  Ref<LocalizedUiText> QuitGameWarning, MainMenuWarning;
  Ref<AudioSource> confirmAudio;

  void PauseGame();
  void UNPauseGame();
  /// Closes everything at once; unconfirmed settings are discarded.
  void UnPause();

  void PauseContinueGame() { UNPauseGame(); }
  void PauseQuitGame();
  void OpenQuitGameDialog();
  void CloseQuitGameDialog();
  void OpenBackToMenuDialog();
  void CloseBackToMenuDialog();
  void BackToMenu();
  void Btn_ShowSettingsMenu();

 protected:
  void OnInstanceCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override;

 private:
  bool IsRefused() const;
  void OnPause();
  void OnBack();
  void CloseDialog(Object& dialog);
  /// Where Play will go on, which is not this scene if saving failed when it began.
  static void ShowWhereTheGameGoesOn(LocalizedUiText& warning);
  Routine ReleaseCell();

  Ref<SceneHandler> handler;
  bool switchedInputOff_ = false;
  float scaleBeforePause_ = 1;
};

}  // namespace sorvane
