// The pop-up that reports savegame errors, and a scene that could not be reached. The game stands still while it
// is open.
#pragma once

#include <deque>
#include "Game.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/SavegameManagerException.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

class ErrorMessageUi : public Component {
 public:
  using ErrorCode = SavegameManagerException::ErrorCode;
  static void Describe(Type<ErrorMessageUi>& type);

  /// The pop-up's panel, which has a FocusPanel; empty if there is no pop-up.
  static Ref<Object> FindScreenBlocker();

  /// Whether the pop-up shows itself for such an error.
  static bool ShowErrorMessage(SavegameAction action, ErrorCode code);
  static bool ShowWarningForContinue(SavegameAction action) { return action == SavegameAction::WriteSavegame; }
  static std::string GetErrorMessage(SavegameAction action, ErrorCode code);
  /// These give string ids.
  static std::string ActionToString(SavegameAction action);
  static std::string ReasonToString(ErrorCode code);

  Ref<Object> errorMessagePanel;
  Ref<LocalizedUiText> txtTitle;
  Ref<Text> txtErrorMessage;

  // Whatever the pop-up is to tell waits for what it shows to be closed, and is told once: what it shows or what waits
  // already is not told again.

  /// Whatever kind of error it was.
  void ShowLastError();
  /// That the savegame file could not be read, and the name under which it is kept.
  void ShowUnreadableFile(std::string_view keptAs);
  /// Where a scene that could not be reached has left the player.
  enum class FailedSwitch {
    /// The game has gone back to the main menu.
    BackAtMainMenu,
    /// The main menu could not be reached either, or there is none.
    NoWayBack,
    /// The scene was the main menu.
    MainMenuFailed,
  };
  /// That a scene could not be reached, and where that has left the player.
  void ShowFailedSwitch(FailedSwitch outcome);
  /// That nothing can be saved, as the folder for the savegames cannot be made, and why.
  void ShowUnusableFolder(const DiskKnowledge::FolderProblem& problem);
  /// Something that the player is told once.
  void ShowNotice(std::string message, std::string titleId = "ui.error.title");
  void Btn_Close() { HideErrorMessagePanel(); }

 private:
  struct Told {
    std::string message, titleId;
    bool operator==(const Told&) const = default;
  };

  void OnCreated() override;
  void OnUpdate() override;
  void OnError(int slotIndex, const SavegameManagerException& exception);
  void Tell(Told told);
  void ShowErrorMessagePanel(const Told& told);
  void HideErrorMessagePanel();
  /// The automatic save fails within a scene switch, which has switched input off and resets the scopes as it goes.
  void ClaimInput();

  std::optional<SavegameManagerException> lastException;
  /// The last failure of a write, until one goes through.
  std::optional<SavegameManagerException> writeFailure_;
  /// Empty while the pop-up is closed.
  Told showing_;
  std::deque<Told> waiting_;
  /// As they were when the pop-up opened.
  bool audioListenerPaused = false;
  float timeScale = 1;
};

}  // namespace sorvane
