// The main menu: continue the chosen savegame, choose another, settings, credits, quit.
#pragma once

#include "Game.h"
#include "scenes/SceneHandlerEventObserver.h"
#include "ui/FocusPanel.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace sorvane {

class MainMenuFocusManager;
class SettingsMenu;

class MainMenu : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<MainMenu>& type);

  Ref<Button> playButton, signOutButton, wishlistButton;
  Ref<SettingsMenu> settingsMenu;
  Ref<Object> settingsPanel, mainPanel;
  Ref<MainMenuFocusManager> focusManager;
  Ref<Object> QuitGameDialog, QuitGameCancelButton;
  Ref<AudioSource> confirmSound;
  Ref<Object> txtGamerTag;
  /// The game's pages in online stores.
  std::vector<std::string> storeAddresses;

  void Btn_MainMenuePlay();
  void Btn_SwitchSaveGame();
  void Btn_SwitchProfile();
  void Btn_MainMenueSettings();
  void Btn_MainMenueCredits();
  void Btn_MainMenueQuit();
  /// The return from the settings.
  void Btn_ReturnCam();
  void Btn_OpenStore(int index);
  void OpenQuitGameDialog();
  void CloseQuitGameDialog();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnBack();
};

/// Keeps the selection inside the visible panel of a menu scene.
class MainMenuFocusManager : public Component {
 public:
  static void Describe(Type<MainMenuFocusManager>& type);

  /// Each has a FocusPanel. One that opens over others comes after them.
  std::vector<Ref<Object>> settingsPanels;
  bool reCheckSelectedOnSceneVisible = false;
  float timer = 1;

  void ResetLastSelected() { selections_.Forget(); }
  void ReSelectButton();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  Routine ReSelectLater();

  Ref<Object> errorMessagePanel, lastOnErrorMessage_;
  PanelSelections selections_;
};

}  // namespace sorvane
