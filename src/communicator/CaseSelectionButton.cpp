/*
 * Lets the player step through the answers of one gap by stick, keys or tapped arrows. The steps
 * change only the selector's index and its text; stopEditing has the sheet store the result. Taps
 * and directions both end in moveLeft or moveRight, which act only while editing_ is set. Starting
 * an edit cuts the link to the left, and ending it has CasesSelectorNavigation rebuild the links.
 */
#include "communicator/CaseSelectionButton.h"

#include "communicator/AreaSelector.h"
#include "communicator/CaseBannysMurderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "input/GameInput.h"
#include "input/StickDirectionTests.h"
#include "localization/InputDeviceType.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void CasesNavigatorButtons::Describe(Type<CasesNavigatorButtons>& type) {
  type.Field("normalSprite", &CasesNavigatorButtons::normalSprite);
  type.Field("highlightedSprite", &CasesNavigatorButtons::highlightedSprite);
  type.Field("pointsLeft", &CasesNavigatorButtons::pointsLeft);
}

void CasesNavigatorButtons::SetHighlighted() { Get<Image>()->sprite = highlightedSprite; }
void CasesNavigatorButtons::StopHighlighted() { Get<Image>()->sprite = normalSprite; }

// Needs selectThis first, because the move is ignored outside editing. On a closed case selectThis
// returns early, and so the tap changes nothing.
void CasesNavigatorButtons::OnPointerClick(const PointerEvent& /*pointer*/) {
  const auto selector = object.GetInParents<CaseSelectionButton>();
  selector->selectThis();
  if (pointsLeft) {
    selector->moveLeft();
  } else {
    selector->moveRight();
  }
}

void CasesSelectorNavigation::Describe(Type<CasesSelectorNavigation>& type) {
  type.Field("selectorList", &CasesSelectorNavigation::selectorList);
  type.Field("submitButton", &CasesSelectorNavigation::submitButton);
}

// Run this after the controls have been shown or hidden and locked or unlocked, since it reads
// both states. With two shown selectors, a hidden third and a shown submit button, the second
// selector links straight down to the button.
void CasesSelectorNavigation::UpdateButtonNavigation() {
  std::vector<Ref<Selectable>> controls = selectorList;
  controls.push_back(submitButton);
  Ref<Selectable> above;
  for (const auto& control : controls) {
    if (!control->object.IsActiveSelf()) continue;
    // A locked control outside all navigation is not dimmed, so a closed sheet stays easy to read.
    control->navigation = {.mode = control->interactable ? NavigationMode::Explicit : NavigationMode::None,
                           .up = above,
                           .left = currentlySelectedObject};
    // Each control gets a fresh navigation above, which drops its old links. Its way down is set
    // only once the next shown control is known, so the last one has none.
    if (above) above->navigation.down = control;
    above = control;
  }
}

// Up and down stay linked, so the player can still leave the selector; OnDeselect then ends the
// edit. UpdateButtonNavigation brings the left link back.
void CasesSelectorNavigation::SetEditNavigation(Selectable& buttonEdited) { buttonEdited.navigation.left = {}; }

void CaseSelectionButton::Describe(Type<CaseSelectionButton>& type) {
  type.Field("selectedAttribute", &CaseSelectionButton::selectedAttribute);
  type.Field("casesSelectorNavigation", &CaseSelectionButton::casesSelectorNavigation);
  type.Field("caseBannysMurderer", &CaseSelectionButton::caseBannysMurderer);
  type.Field("goLeft", &CaseSelectionButton::goLeft);
  type.Field("goRight", &CaseSelectionButton::goRight);
  type.Field("selectAudio", &CaseSelectionButton::selectAudio);
  type.Field("toggleAudio", &CaseSelectionButton::toggleAudio);
  type.Method("EditAttribute", &CaseSelectionButton::EditAttribute);
  type.Method("selectThis", &CaseSelectionButton::selectThis);
}

void CaseSelectionButton::setIteratorToAttribute(const std::string& attributeId) {
  // If the id is not found, this is attributes.size(), and the at() in setSelectedAttribute
  // throws.
  iterator = std::ranges::find(attributes, attributeId, &CaseAttribute::attributeID) - attributes.begin();
  setSelectedAttribute();
}

void CaseSelectionButton::setSelectedAttribute() {
  selectedAttribute->UpdateText(attributes.at(iterator).attributeText);
}

void CaseSelectionButton::EditAttribute() {
  // The same call starts and ends an edit, so confirming a second time stores the sheet.
  if (editing_) return stopEditing();
  if (caseBannysMurderer->isClosed) return;
  editing_ = true;
  // OnUpdate may have marked a direction as used before the edit began. Clearing that lets the
  // next update take it as a new push.
  navigationInputProcessed = false;
  CasesSelectorNavigation::SetEditNavigation(*Get<Selectable>());
  goLeft->SetHighlighted();
  goRight->SetHighlighted();
}

void CaseSelectionButton::stopEditing() {
  // Clears the flag before anything else, so a second call, such as OnDeselect after a confirm,
  // neither stores nor relinks again. OpenCase can therefore call this on all selectors.
  if (!std::exchange(editing_, false)) return;
  caseBannysMurderer->saveCurrentAttributesToXml();
  casesSelectorNavigation->UpdateButtonNavigation();
  goLeft->StopHighlighted();
  goRight->StopHighlighted();
}

void CaseSelectionButton::selectThis() {
  // Without the test for editing_, a second tap on an arrow would reach EditAttribute and end the
  // edit.
  if (editing_ || caseBannysMurderer->isClosed) return;
  Get<Selectable>()->Select();
  EditAttribute();
}

void CaseSelectionButton::moveLeft() {
  if (!editing_) return Log::Info("not editing");
  // Adding the size first keeps the unsigned index from going below zero. With four answers, index
  // 0 gives 3, and index 2 gives 5, which StepTo wraps to 1.
  StepTo(iterator + attributes.size() - 1);
}

void CaseSelectionButton::moveRight() {
  if (editing_) StepTo(iterator + 1);
}

void CaseSelectionButton::StepTo(std::size_t index) {
  // Wraps at the end: with four answers, a step from 3 asks for 4 and lands on 0. There must be at
  // least one attribute.
  iterator = index % attributes.size();
  toggleAudio->Play();
  setSelectedAttribute();
}

void CaseSelectionButton::OnSelect() {
  if (const auto areas = object.GetInParents<AreaSelector>()) areas->setSelectedArea(AreaSelector::Area::content);
  selectAudio->Play();
}

void CaseSelectionButton::OnUpdate() {
  ShowArrowsWhereTheyWork();
  const Vec2 navigateVector = Get<Selectable>()->IsSelected() ? GameInput::GetNavigation() : Vec2(0);
  // The exchange returns whether the last update already had a direction. The first update of a
  // push steps, the held ones return here, and the stick must come back to zero before the next
  // step. Without the focus the vector counts as zero, which also resets this.
  if (std::exchange(navigationInputProcessed, navigateVector != Vec2(0))) return;
  if (StickDirectionTests::IsNavigateLeftPerformed(navigateVector)) moveLeft();
  if (StickDirectionTests::IsNavigateRightPerformed(navigateVector)) moveRight();
}

void CaseSelectionButton::ShowArrowsWhereTheyWork() {
  // A finger taps an arrow itself; keys and buttons step the answer only once the line is being edited.
  const bool work =
      !caseBannysMurderer->isClosed && (editing_ || InputDeviceTypes::Current() == InputDeviceType::Mobile);
  goLeft->object.SetActive(work);
  goRight->object.SetActive(work);
}

}  // namespace sorvane
