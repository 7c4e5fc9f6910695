/*
 * Declares the events through which story scenes start tutorials and a few one-off actions.
 * Dialogue panels appear by themselves after a delay. Cell panels are only queued, and appear when
 * the "opened-cell" event arrives; uiTutorial holds the queued panel and bWaitingForCellTutorial
 * tells that one is due. Picture tutorials bypass that queue and open at once.
 */
#include "communicator/CaseAnswers.h"
#include "communicator/CasesPanel.h"
#include "investigation/InvestigationController.h"
#include "scenes/Captions.h"
#include "scenes/SceneDirectorCommons.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

constexpr int kOpenCellPicture = 1;

Ref<ScreenSpaceTutorial> PictureTutorial() {
  // The identifier's object may be inactive, hence the wider search. The result is used unchecked,
  // so a scene that raises a picture tutorial must contain one.
  return Find<SSTutorialIdentifier>(Search::IncludeInactive)->Get<ScreenSpaceTutorial>();
}

}  // namespace

void SceneDirectorCommons::DeclareTutorialEvents() {
  SceneEvent("tutorial-ui-dialog-next-node", [this] { return ShowDialogTutorial(uiTutorial->dialogNextOption, 0.5f); });
  SceneEvent("tutorial-ui-dialog-choice", [this] { return ShowDialogTutorial(uiTutorial->dialogChoicesT, 1); });

  InstantEvent("tutorial-ui-cell-objective", [this] { QueueCellTutorial(uiTutorial->objective); });
  InstantEvent("tutorial-ui-cell-logs", [this] { QueueCellTutorial(uiTutorial->logs); });
  InstantEvent("tutorial-ui-cell-cases", [this] { QueueCellTutorial(uiTutorial->cases); });
  InstantEvent("tutorial-ui-cell-news", [this] { QueueCellTutorial(uiTutorial->news); });
  InstantEvent("tutorial-ui-cell-messages", [this] { QueueCellTutorial(uiTutorial->messages); });
  InstantEvent("tutorial-ui-cell-glossary", [this] { QueueCellTutorial(uiTutorial->glossary); });
  SceneEvent("tutorial-ui-cell-clues", &SceneDirectorCommons::TutorialUICellClues);
  InstantEvent("opened-cell", [this] {
    // The exchange clears the flag as it reads it, so opening the cell again shows nothing until
    // another panel is queued.
    if (std::exchange(bWaitingForCellTutorial, false)) uiTutorial->ShowNextUITutorial();
  });

  InstantEvent("tutorial-ss-investigation-mode", [this] {
    PictureTutorial()->ShowMultiPageTutorial("investigation-mode");
    // Investigation mode stays blocked until this event, so that the player meets its tutorial
    // first.
    investigationController->PreventInvestigationMode = false;
  });
  InstantEvent("tutorial-ss-numberpad", [] { PictureTutorial()->ShowMultiPageTutorial("number-pad"); });
  InstantEvent("tutorial-ss-highlight-mode", [] { PictureTutorial()->ShowMultiPageTutorial("highlight-mode"); });
  InstantEvent("tutorial-ss-bench", [] { PictureTutorial()->ShowMultiPageTutorial("benches"); });
  InstantEvent("tutorial-ss-cigarettes", [] {
    PictureTutorial()->ShowMultiPageTutorial("cigarettes");
    WSPrompt::Hide("WSPrompt Dize Cigarettes");
  });
  InstantEvent("tutorial-ss-open-cell",
               [] { PictureTutorial()->ShowItemInForeground(kOpenCellPicture, "ui.tutorial.ss.opencell"); });

  InstantEvent("dateplace", [] { Find<DateAndPlace>(Search::IncludeInactive)->object.SetActive(true); });
  InstantEvent("submit-case",
               [] { Find<CasesPanel>(Search::IncludeInactive)->SetCaseReadyForSubmission(CaseId("bannys-murderer")); });
  InstantEvent("example-e-mail", [] { Log::Info("E-mail opened!"); });
}

// The panel is taken by value because the routine outlives the call: its own copy must last
// through the delay.
Routine SceneDirectorCommons::ShowDialogTutorial(Ref<Object> panel, float delay) {
  co_await Seconds(delay);
  uiTutorial->SetNextUITutorial(panel);
  uiTutorial->ShowNextUITutorial();
}

// Shows nothing yet. The panel is set before the flag, so a raised flag means that uiTutorial has
// something to show.
void SceneDirectorCommons::QueueCellTutorial(Ref<Object> panel) {
  uiTutorial->SetNextUITutorial(std::move(panel));
  bWaitingForCellTutorial = true;
}

Routine SceneDirectorCommons::TutorialUICellClues() {
  // Once the clues panel has had its turn, a repeated event ends here and leaves the queue and the
  // flag alone.
  if (bAlreadyShowedCluesTutorial) co_return;
  QueueCellTutorial(uiTutorial->clues);
  co_await NextFrame();
  bAlreadyShowedCluesTutorial = true;
}

}  // namespace sorvane
