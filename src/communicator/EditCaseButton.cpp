/*
 * One button switches a case sheet between locked and editable, with isEditing as the state.
 * Starting an edit unlocks the sheet, covers the list and moves the selection to the first
 * selector; ending it locks and saves the sheet and returns the selection to the list. The
 * button's own navigation is rewired along with it, using the list button last passed to
 * UpdateNavigationOnLeft.
 */
#include "communicator/EditCaseButton.h"

#include "communicator/AreaSelector.h"
#include "communicator/ButtonLogic.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CaseSelectionButton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace sorvane {

void EditCaseButton::Describe(Type<EditCaseButton>& type) {
  type.Field("buttonContentSelection", &EditCaseButton::buttonContentSelection);
  type.Field("casesContent", &EditCaseButton::casesContent);
  type.Field("areaSelector", &EditCaseButton::areaSelector);
  type.Field("stopButtonNavigation", &EditCaseButton::stopButtonNavigation);
  type.Field("submitButton", &EditCaseButton::submitButton);
  type.Method("editCase", &EditCaseButton::editCase);
  type.Method("SwitchToSubmitNavigation", &EditCaseButton::SwitchToSubmitNavigation);
  type.Method("SetEditAndSubmitActive", &EditCaseButton::SetEditAndSubmitActive);
  type.Method("SetStopButtonNavigationActive", &EditCaseButton::SetStopButtonNavigationActive);
}

void EditCaseButton::editCase() {
  // A closed case cannot be opened for editing, but an edit that is already running can still be
  // ended and saved.
  if (!isEditing && casesContent->isClosed) return;
  isEditing = !isEditing;
  SetStopButtonNavigationActive(isEditing);
  object.GetInChildren<Text>()->text = isEditing ? "SAVE" : "EDIT";
  if (isEditing) {
    casesContent->activateButtonInteraction();
    FirstSelector()->Select();
    SwitchToEditNavigation();
  } else {
    casesContent->deactivateButtonInteraction();
    casesContent->saveCurrentAttributesToXml();
    buttonContentSelection->currentlySelectedItem->Get<Selectable>()->Select();
    SwitchToNormalNavigation();
  }
}

void EditCaseButton::UpdateNavigationOnLeft(const Ref<Selectable>& listButton) {
  currentlySelectedObject = listButton;
  SwitchToNormalNavigation();
}

void EditCaseButton::SwitchToEditNavigation() {
  Navigation& navigation = Get<Selectable>()->navigation;
  // Up and down both enter the sheet at its first selector, and left is emptied because the list
  // is covered meanwhile.
  navigation.up = navigation.down = FirstSelector();
  navigation.left = {};
}

void EditCaseButton::SwitchToNormalNavigation() {
  Navigation& navigation = Get<Selectable>()->navigation;
  navigation.up = navigation.down = {};
  navigation.left = currentlySelectedObject;
}

// Sets only the right neighbour, which neither of the two switches above changes, so the link
// outlasts an edit.
void EditCaseButton::SwitchToSubmitNavigation() { Get<Selectable>()->navigation.right = submitButton; }

void EditCaseButton::SetEditAndSubmitActive(bool active) {
  object.SetActive(active);
  submitButton->object.SetActive(active);
  if (active) {
    casesContent->activateButtonInteraction();
  } else {
    casesContent->deactivateButtonInteraction();
  }
}

void EditCaseButton::OnSelect() { areaSelector->setSelectedArea(AreaSelector::Area::content); }

Ref<Selectable> EditCaseButton::FirstSelector() const {
  return casesContent->Get<CasesSelectorNavigation>()->GetFirstSelectorInList();
}

}  // namespace sorvane
