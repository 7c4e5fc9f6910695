/*
 * Opening and closing each take two steps, joined by the end of a panel animation. StartCell
 * activates the panel and has the player take the cell out, and CellOpened then shows the pages
 * and enters the scope Cell. CloseCell hides the pages and sets the closing flag, and CellClosed
 * leaves the scope and deactivates the panel. The player's own animation runs beside this in
 * currentPlayerCellAnimation, which holds back the keys and a new opening until it has finished.
 */
#include "communicator/CellUIManager.h"

#include "characters/PlayerController.h"
#include "communicator/CaseSelectionButton.h"
#include "communicator/CasesPanel.h"
#include "communicator/CluesPanel.h"
#include "communicator/GlossaryManager.h"
#include "communicator/LogsPanel.h"
#include "communicator/MenuPanel.h"
#include "communicator/MessagesPanel.h"
#include "communicator/NewsPanel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "ui/FocusManager.h"
#include "ui/Pause.h"

namespace sorvane {

void CellUIManager::Describe(Type<CellUIManager>& type) {
  type.Field("cellPanel", &CellUIManager::cellPanel);
  type.Field("panelContainer", &CellUIManager::panelContainer);
  type.Field("cellUIAnim", &CellUIManager::cellUIAnim);
  type.Field("homeButton", &CellUIManager::homeButton);
  type.Field("menuPanel", &CellUIManager::menuPanel);
  type.Field("newsPanel", &CellUIManager::newsPanel);
  type.Field("msgPanel", &CellUIManager::msgPanel);
  type.Field("logPanel", &CellUIManager::logPanel);
  type.Field("cluesPanel", &CellUIManager::cluesPanel);
  type.Field("casesPanel", &CellUIManager::casesPanel);
  type.Field("glossaryPanel", &CellUIManager::glossaryPanel);
  type.Field("listOfCaseSelectionButtons", &CellUIManager::listOfCaseSelectionButtons);
  type.Field("asOpenCell", &CellUIManager::asOpenCell);
  type.Field("asCloseCell", &CellUIManager::asCloseCell);
  type.Method("Btn_Close", &CellUIManager::Btn_Close);
}

void CellUIManager::OnCreated() {
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [this](ISceneDirector&) { OnStorySceneLoaded(); });
  HideCellAtStart();
}

void CellUIManager::HideCellAtStart() {
  cellPanel->SetActive(false);
  panelContainer->SetActive(false);
  menuPanel->deactivateAllMenuPanels();
  menuPanel->ResetPanelContent();
}

void CellUIManager::OnStorySceneLoaded() {
  // The flag is set only if there is a GameCell, because the left test ends the condition first. A
  // story scene that loads without one therefore does not use up the single run, and later scenes
  // do not spawn the buttons twice.
  if (!GameCell::Current() || std::exchange(savegameDependentInitializationDone, true)) return;
  newsPanel->spawnNewsButtons();
  msgPanel->spawnMsgButtons();
  logPanel->spawnLogButtons();
  casesPanel->spawnButtons();
  cluesPanel->spawnLocationButtons();
  glossaryPanel->InitializeGlossaryEntries();
}

void CellUIManager::SetPreventCell(bool prevent) {
  // StartCell tests this flag itself, since the icon's click reaches it without the toggle button.
  preventCell_ = prevent;
  if (prevent) {
    GameInput::togglecellButton.Disable();
  } else {
    GameInput::togglecellButton.Enable();
  }
}

void CellUIManager::OnUpdate() {
  // Until the hands are done, no key opens or closes the cell. Btn_Close does not pass through
  // here and so is not held back by this.
  if (!currentPlayerCellAnimation.HasFinished()) return;
  if (Pause::Instance() && Pause::Instance()->BGamePausedCell) return;
  if (!IsCellOpen()) {
    if (GameInput::togglecellButton.WasPressed()) StartCell();
  } else if (GameInput::togglecellButton.WasPressed()) {
    // The answer is ignored here: the toggle button ends editing and closes in one press.
    StopEditingCaseSheet();
    CloseCell();
  } else if (GameInput::cancelButton.WasPressed() && !StopEditingCaseSheet() && !menuPanel->StepBack()) {
    // Cancel goes back one step for each press. It ends the editing if there is any, else lets the
    // menu step back, and closes only when both had nothing to do.
    CloseCell();
  }
}

void CellUIManager::StartCell() {
  // A closing panel still counts as open, so a new start is refused until CellClosed has run and
  // the hands have finished too.
  if (preventCell_ || IsCellOpen() || !currentPlayerCellAnimation.HasFinished()) return;
  panelContainer->SetActive(false);
  StartRoutine(TakeOutCell());
  menuPanel->deactivateAllMenuPanels();
  cellPanel->SetActive(true);
}

Routine CellUIManager::TakeOutCell() {
  InputScopes::AddCutsceneMarker();
  // Set together with the marker, so that EndTakingOut knows there is one to remove.
  takingOut_ = true;
  const auto player = Find<PlayerController>();
  player->Stop();
  currentPlayerCellAnimation = player->TakeOutCell();
  co_await currentPlayerCellAnimation;
  // Does nothing if CellOpened came first and has already given the control back.
  EndTakingOut();
}

void CellUIManager::EndTakingOut() {
  // Clearing the flag in the same step as reading it pairs one removal with one marker, though two
  // callers get here for each opening.
  if (std::exchange(takingOut_, false)) InputScopes::RemoveCutsceneMarker();
}

void CellUIManager::CellOpened() {
  asOpenCell->Play();
  panelContainer->SetActive(true);
  menuPanel->SetSprite();
  menuPanel->openHomeMenuWithoutSound(homeButton->object.Name());
  // The focus keeper selected the tab while it was hidden and could not hear of it.
  EventSystem::Current().Reselect(homeButton->object);
  InputScopes::EnterScope(InputScope::Cell);
  // Pages that stand on the screen take their keys, though the player's hands may still be bringing the cell up.
  EndTakingOut();
  DispatchSceneEvent("opened-cell");
}

void CellUIManager::Btn_Close() {
  // A tap arrives under any scope; these two have no key that closes the communicator either.
  const auto scope = InputScopes::ActiveScope();
  if (scope == InputScope::Cutscene || scope == InputScope::Tutorial) return;
  StopEditingCaseSheet();
  CloseCell();
}

void CellUIManager::CloseCell() {
  if (!IsCellOpen()) return;
  // A tap reaches the communicator's buttons also while a switch has taken the player away with the old scene.
  if (const auto player = Find<PlayerController>()) currentPlayerCellAnimation = player->PutAwayCell();
  menuPanel->deactivateAllMenuPanels();
  menuPanel->ResetPanelContent();
  panelContainer->SetActive(false);
  // The panel itself stays active so that its closing animation can play; CellClosed deactivates
  // it at the end.
  cellUIAnim->SetBool("close", true);
}

void CellUIManager::CellClosed() {
  Log::Info("CellClosed()");
  // A story-scene switch may have reset the stack since the communicator opened.
  if (std::ranges::count(InputScopes::StackContents(), InputScope::Cell) > 0) InputScopes::LeaveScope(InputScope::Cell);
  asCloseCell->Play();
  // From here on IsCellOpen is false.
  cellPanel->SetActive(false);
  Find<FocusManager>()->ResetLastSelected("cell");
}

bool CellUIManager::StopEditingCaseSheet() {
  // Read before the loop below ends the editing, as the answer tells OnUpdate whether cancel has
  // been used up.
  const bool wasEditing = std::ranges::any_of(listOfCaseSelectionButtons, &CaseSelectionButton::IsEditing);
  for (const auto& selector : listOfCaseSelectionButtons) selector->stopEditing();
  return wasEditing;
}

void CellUIOpenerAndCloser::Describe(Type<CellUIOpenerAndCloser>& type) {
  type.Method("CellOpened", &CellUIOpenerAndCloser::CellOpened);
  type.Method("CellClosed", &CellUIOpenerAndCloser::CellClosed);
}

}  // namespace sorvane
