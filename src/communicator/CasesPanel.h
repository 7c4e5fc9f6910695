// The communicator's cases. Directors hand them out and make them ready; the player fills in the sheet and submits
// it, which fires "case-sheet-submitted".
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace engine {
class Button;
}  // namespace engine

namespace sorvane {

class CaseBannysMurderer;
class CasesSelectorNavigation;
class CellUIManager;

enum class CaseState;

class CasesPanel : public ListPage {
 public:
  static void Describe(Type<CasesPanel>& type);

  void spawnButtons();
  /// Does nothing for a case that was handed out before; throws for one that the content lacks.
  void addNewCase(const std::string& caseId);
  void SetCaseReadyForSubmission(const std::string& caseId);
  /// Replaces any earlier wait.
  void WaitForOpeningCase(const std::string& idOfCaseToOpen, const std::string& idOfSceneEvent) {
    pending_.Set(idOfCaseToOpen, idOfSceneEvent);
  }
  void openCase(const std::string& nameOfCase);

  /// The sheet's submit button, and the two buttons of the question that it raises.
  void SubmitCase();
  void CancelSubmit();
  void ConfirmSubmit();
  void CloseConfirmPanel() { confirmSubmitPanel->SetActive(false); }

 private:
  void Open(const std::string& id) override { openCase(id); }
  void CreateCaseButton(const std::string& caseID);
  void SetCaseStatus(const std::string& caseId, CaseState state);

  Ref<CaseBannysMurderer> caseLogic;
  Ref<CasesSelectorNavigation> caseSelectorNavigation;
  Ref<Button> submitCaseButton;
  Ref<Object> confirmSubmitPanel, closedStamp;
  /// The question's words, which are the open case's own.
  Ref<LocalizedUiText> confirmText;
  /// The banner that announces a new case, and its text.
  Ref<Object> caseOpened;
  Ref<LocalizedUiText> caseOpenedName;
  Ref<AudioSource> asCaseAdded;
  Ref<CellUIManager> cellUIManager;

  std::string currentlyOpenedCase;
  PendingSceneEvent pending_;
};

}  // namespace sorvane
