// The communicator's shell. It opens and closes the panel in step with the player's hands, holds the input scope Cell
// meanwhile, and has the pages' lists built once a story scene has loaded.
#pragma once

#include "Game.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
}  // namespace engine

namespace sorvane {

class CaseSelectionButton;
class CasesPanel;
class CluesPanel;
class GlossaryManager;
class LogsPanel;
class MenuPanel;
class MessagesPanel;
class NewsPanel;

class CellUIManager : public Component {
 public:
  static void Describe(Type<CellUIManager>& type);

  /// From the start of the opening to the end of the closing.
  bool IsCellOpen() const { return cellPanel->IsActiveSelf(); }
  bool PreventCell() const { return preventCell_; }
  void SetPreventCell(bool prevent);

  void StartCell();
  void CloseCell();
  void Btn_Close();
  /// The ends of the panel's two animations.
  void CellOpened();
  void CellClosed();
  /// Whether a selector was being edited.
  bool StopEditingCaseSheet();

  Ref<MenuPanel> menuPanel;
  Ref<NewsPanel> newsPanel;
  Ref<MessagesPanel> msgPanel;
  Ref<LogsPanel> logPanel;
  Ref<CluesPanel> cluesPanel;
  Ref<CasesPanel> casesPanel;
  Ref<GlossaryManager> glossaryPanel;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnStorySceneLoaded();
  void HideCellAtStart();
  Routine TakeOutCell();
  /// Gives back the control that taking the cell out held, once: when the player has it out or when its pages show,
  /// whichever comes first.
  void EndTakingOut();

  Ref<Object> cellPanel;
  /// The pages, shown between the two animations.
  Ref<Object> panelContainer;
  Ref<Animator> cellUIAnim;
  Ref<Button> homeButton;
  std::vector<Ref<CaseSelectionButton>> listOfCaseSelectionButtons;
  Ref<AudioSource> asOpenCell, asCloseCell;

  AwaitableRoutine currentPlayerCellAnimation;
  /// The cutscene marker of the take-out is held.
  bool takingOut_ = false;
  bool savegameDependentInitializationDone = false;
  bool preventCell_ = false;
};

/// Passes the end events of the panel's clips up to the shell.
class CellUIOpenerAndCloser : public Component {
 public:
  static void Describe(Type<CellUIOpenerAndCloser>& type);

  void CellOpened() { object.GetInParents<CellUIManager>()->CellOpened(); }
  void CellClosed() { object.GetInParents<CellUIManager>()->CellClosed(); }
};

}  // namespace sorvane
