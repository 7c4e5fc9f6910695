// The settings menu, the same in the main menu and in the pause: four entries, each of which opens a page.
#pragma once

#include "Game.h"

namespace engine {
class Button;
}  // namespace engine

namespace sorvane {

class SettingsPage;

class SettingsMenu : public Component {
 public:
  static void Describe(Type<SettingsMenu>& type);

  Ref<Object> mainSettingsPanel;
  Ref<SettingsPage> gameSettingsPage, videoSettingsPage, audioSettingsPage;
  Ref<Object> controlsPage;
  Ref<Object> discardChangesDialogWindow;
  Ref<Button> discardChangesDialogCancelButton;
  /// Shown again on leaving; unset in the main menu.
  Ref<Object> pausePanel;

  bool IsOpen() const { return mainSettingsPanel->IsActive() || IsAnythingExceptMainSettingsMenuOpen(); }
  bool IsAnythingExceptMainSettingsMenuOpen() const { return OpenPage() || controlsPage->IsActive(); }

  void Btn_GameSettings();
  void Btn_VideoSettings();
  void Btn_AudioSettings();
  void Btn_Controls() { Show(*controlsPage); }
  void CloseControls();
  /// Leaves the menu and writes the settings.
  void Btn_Back();
  /// One step back; a page with unconfirmed changes asks first.
  void CloseActivePage();
  /// All the way out, without asking.
  void CloseDiscardingChanges();

 private:
  void Show(Object& page);
  Ref<SettingsPage> OpenPage() const;
};

}  // namespace sorvane
