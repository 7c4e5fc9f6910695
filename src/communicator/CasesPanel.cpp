/*
 * Runs the list of cases and takes each through its states: addNewCase stores Ongoing,
 * SetCaseReadyForSubmission Waiting, and ConfirmSubmit Closed. State and unread flag live in the
 * savegame, and the buttons and marks are set from them. The sheet itself belongs to caseLogic,
 * which openCase loads before it reads isClosed and isWaitingForSubmission. Submitting takes two
 * steps, a question and its confirmation, and only the second stores anything.
 */
#include "communicator/CasesPanel.h"

#include "audio/AudioManager.h"
#include "communicator/ButtonLogic.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CaseSelectionButton.h"
#include "communicator/CellIcon.h"
#include "communicator/CellUIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/FocusManager.h"

namespace sorvane {
namespace {

// Asks for the current GameCell at each call, so the panel keeps no reference to an earlier one.
GcCases& Stored() { return GameCell::Current()->Cases; }

}  // namespace

void CasesPanel::Describe(Type<CasesPanel>& type) {
  type.Base<ListPage>();
  type.Field("caseLogic", &CasesPanel::caseLogic);
  type.Field("caseSelectorNavigation", &CasesPanel::caseSelectorNavigation);
  type.Field("submitCaseButton", &CasesPanel::submitCaseButton);
  type.Field("confirmSubmitPanel", &CasesPanel::confirmSubmitPanel);
  type.Field("confirmText", &CasesPanel::confirmText);
  type.Field("closedStamp", &CasesPanel::closedStamp);
  type.Field("caseOpened", &CasesPanel::caseOpened);
  type.Field("caseOpenedName", &CasesPanel::caseOpenedName);
  type.Field("asCaseAdded", &CasesPanel::asCaseAdded);
  type.Field("cellUIManager", &CasesPanel::cellUIManager);
  type.Method("SubmitCase", &CasesPanel::SubmitCase);
  type.Method("CancelSubmit", &CasesPanel::CancelSubmit);
  type.Method("ConfirmSubmit", &CasesPanel::ConfirmSubmit);
}

// Goes by StateOfCase rather than by the stored list, so a case that the content's rules show in
// this scene gets a button without an entry of its own.
void CasesPanel::spawnButtons() {
  for (const std::string& id : CellData::AllCasesIds()) {
    if (StateOfCase(id) != CaseState::Hidden) CreateCaseButton(id);
  }
}

void CasesPanel::CreateCaseButton(const std::string& caseID) {
  ButtonLogic& button = AddButton(caseID);
  button.SetLines(CaseStateText(StateOfCase(caseID)), CellData::GetCase(caseID).name.lsref, "");
  // The unread flag comes from the savegame, so the marks return when the list is built again.
  if (!Stored().IsCaseUnread(caseID)) return;
  button.setNewIndicator(true);
  tabIndicator->SetActive(true);
}

// The content is looked up first, so an unknown id throws before anything is stored. A case handed
// out earlier still goes through CreateCaseButton, but without a new state, sound or banner.
void CasesPanel::addNewCase(const std::string& caseId) {
  const XmlCasesCase& content = CellData::GetCase(caseId);
  // One handed out before keeps its state. One that the scene shows without an entry of its own is new all the same.
  const auto& handedOut = Stored().list;
  if (std::ranges::any_of(handedOut,
                          [&](const GcCase& each) { return each.id == caseId && each.state != CaseState::Hidden; }))
    return CreateCaseButton(caseId);
  // State and unread flag must be stored before the button is made, because CreateCaseButton reads
  // both for its top line and its mark.
  Stored().SetCaseState(caseId, CaseState::Ongoing);
  Stored().SetCaseUnread(caseId, true);
  CreateCaseButton(caseId);
  cellIcon->QueueAnimation("case");
  asCaseAdded->Play();
  const auto audio = Find<AudioManager>();
  audio->PlaySting(audio->Sting().ac_sfx_scene4_caseAdded);
  caseOpenedName->UpdateText(content.name.lsref);
  caseOpened->SetActive(true);
}

// Leaves the unread flag alone. If the case was read before, opening it does not clear the
// button's mark, which stays until the state changes again.
void CasesPanel::SetCaseReadyForSubmission(const std::string& caseId) {
  SetCaseStatus(caseId, CaseState::Waiting);
  tabIndicator->SetActive(true);
}

void CasesPanel::SetCaseStatus(const std::string& caseId, CaseState state) {
  Stored().SetCaseState(caseId, state);
  // The state is stored even if the case has no button; one made later reads it from the savegame.
  if (const auto button = ButtonOf(caseId)) {
    button->setNewIndicator(state == CaseState::Waiting);
    button->top->UpdateText(CaseStateText(state));
  }
}

void CasesPanel::openCase(const std::string& nameOfCase) {
  // Must come first: it sets the two flags read below, and shows and locks the selectors that
  // UpdateButtonNavigation links.
  caseLogic->OpenCase(nameOfCase);
  currentlyOpenedCase = nameOfCase;
  closedStamp->SetActive(caseLogic->isClosed);
  // Shown or hidden before the links are built, since UpdateButtonNavigation skips a hidden submit
  // button.
  submitCaseButton->object.SetActive(caseLogic->isWaitingForSubmission);
  // The case needs a button in the list by now, as this is where left leads back to from the
  // sheet.
  caseSelectorNavigation->currentlySelectedObject = ButtonOf(nameOfCase)->Get<Selectable>();
  caseSelectorNavigation->UpdateButtonNavigation();
  // A closed sheet has no selector to edit, so no first control is handed over for it.
  ShowEntry(nameOfCase, caseLogic->isClosed ? nullptr : caseSelectorNavigation->GetFirstSelectorInList());
  pending_.OnOpened(nameOfCase);

  if (!Stored().IsCaseUnread(nameOfCase)) return;
  ButtonOf(nameOfCase)->setNewIndicator(false);
  Stored().SetCaseUnread(nameOfCase, false);
  // With two unread cases, opening one leaves the tab's mark on; opening the other turns it off.
  if (Stored().GetNumberOfUnreadCases() == 0) tabIndicator->SetActive(false);
}

// Only raises the question. The case stays Waiting, so CancelSubmit has no state to undo and just
// brings the button back.
void CasesPanel::SubmitCase() {
  confirmText->UpdateText(CellData::GetCase(currentlyOpenedCase).confirm.lsref);
  confirmSubmitPanel->SetActive(true);
  submitCaseButton->object.SetActive(false);
  audioSource->Play();
}

void CasesPanel::CancelSubmit() {
  CloseConfirmPanel();
  Find<FocusManager>()->ResetLastSelected("submitcase");
  submitCaseButton->object.SetActive(true);
  audioSource->Play();
}

void CasesPanel::ConfirmSubmit() {
  // Counts unread cases, not waiting ones: a case that was read and then made ready does not keep
  // the tab's mark on.
  if (Stored().GetNumberOfUnreadCases() == 0) tabIndicator->SetActive(false);
  CloseConfirmPanel();
  // Or the next case's question would open on "yes".
  Find<FocusManager>()->ResetLastSelected("submitcase");
  SetCaseStatus(currentlyOpenedCase, CaseState::Closed);
  submitCaseButton->object.SetActive(false);
  closedStamp->SetActive(true);
  // Runs after the case was closed, and keeps it so, because it writes back the state that it
  // reads. It must come before the event: CaseEvaluation judges the stored answers, and a listener
  // that evaluates at once would otherwise get old ones.
  caseLogic->saveCurrentAttributesToXml();
  audioSource->Play();
  DispatchSceneEvent("case-sheet-submitted");
  cellUIManager->CloseCell();
}

}  // namespace sorvane
