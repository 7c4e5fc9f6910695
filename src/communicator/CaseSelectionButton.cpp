#include "communicator/CaseSelectionButton.h"

#include "communicator/AreaSelector.h"
#include "communicator/CaseBannysMurderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "input/GameInput.h"
#include "input/StickDirectionTests.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void CasesNavigatorButtons::Describe(Type<CasesNavigatorButtons>& type) {
  type.Field("normalSprite", &CasesNavigatorButtons::normalSprite);
  type.Field("highlightedSprite", &CasesNavigatorButtons::highlightedSprite);
  type.Field("step", &CasesNavigatorButtons::step);
}

void CasesNavigatorButtons::SetHighlighted(bool highlighted) {
  Get<Image>()->sprite = highlighted ? highlightedSprite : normalSprite;
}

void CasesNavigatorButtons::OnPointerClick(const PointerEvent& /*pointer*/) {
  const auto selector = object.GetInParents<CaseSelectionButton>();
  selector->selectThis();
  selector->Move(step);
}

void CasesSelectorNavigation::Describe(Type<CasesSelectorNavigation>& type) {
  type.Field("selectorList", &CasesSelectorNavigation::selectorList);
  type.Field("submitButton", &CasesSelectorNavigation::submitButton);
}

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
    if (above) above->navigation.down = control;
    above = control;
  }
}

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

void CaseSelectionButton::Offer(std::vector<CaseAttribute> offered, const std::string& selectedId) {
  attributes = std::move(offered);
  iterator = std::ranges::find(attributes, selectedId, &CaseAttribute::attributeID) - attributes.begin();
  selectedAttribute->UpdateText(attributes.at(iterator).attributeText);
}

void CaseSelectionButton::EditAttribute() { SetEditing(!editing_); }

void CaseSelectionButton::stopEditing() { SetEditing(false); }

void CaseSelectionButton::selectThis() {
  if (caseBannysMurderer->isClosed) return;
  Get<Selectable>()->Select();
  SetEditing(true);
}

void CaseSelectionButton::SetEditing(bool editing) {
  if (editing == editing_ || (editing && caseBannysMurderer->isClosed)) return;
  editing_ = editing;
  goLeft->SetHighlighted(editing);
  goRight->SetHighlighted(editing);
  if (editing) {
    CasesSelectorNavigation::SetEditNavigation(*Get<Selectable>());
  } else {
    caseBannysMurderer->saveCurrentAttributesToXml();
    casesSelectorNavigation->UpdateButtonNavigation();
  }
}

void CaseSelectionButton::Move(int step) {
  if (!editing_) return;
  iterator = (iterator + attributes.size() + step) % attributes.size();
  toggleAudio->Play();
  selectedAttribute->UpdateText(attributes[iterator].attributeText);
}

void CaseSelectionButton::OnSelect() {
  if (const auto areas = object.GetInParents<AreaSelector>()) areas->setSelectedArea(AreaSelector::Area::content);
  selectAudio->Play();
}

void CaseSelectionButton::OnUpdate() {
  const Vec2 navigateVector = GameInput::GetNavigation();
  if (std::exchange(navigationInputProcessed, navigateVector != Vec2(0))) return;
  if (StickDirectionTests::IsNavigateLeftPerformed(navigateVector)) Move(-1);
  if (StickDirectionTests::IsNavigateRightPerformed(navigateVector)) Move(1);
}

}  // namespace sorvane
