/*
 * Links buttons so that up and down run round the list, left goes to homeButton and right to one
 * shared target. Buttons come either from buttonList, which is rewired as a whole after each
 * change, or from the object's children, which are wired on request without touching buttonList.
 */
#include "communicator/ButtonListNavigation.h"

#include "engine/ui/Selectable.h"

namespace sorvane {

void ButtonListNavigation::Describe(Type<ButtonListNavigation>& type) {
  type.Field("homeButton", &ButtonListNavigation::homeButton);
  type.Field("buttonList", &ButtonListNavigation::buttonList);
  type.Field("newestFirst", &ButtonListNavigation::newestFirst);
  type.Field("CasesSaveButton", &ButtonListNavigation::CasesSaveButton);
  type.Method("initializeButtonNavigation", &ButtonListNavigation::initializeButtonNavigation);
  type.Method("initializeCasesButtonNavigation", &ButtonListNavigation::initializeCasesButtonNavigation);
  type.Method("addCaseButtonToNavigation", &ButtonListNavigation::addCaseButtonToNavigation);
}

void ButtonListNavigation::AddButtonToList(Selectable& buttonToAdd) {
  buttonList.emplace_back(buttonToAdd);
  // A new button becomes the neighbour of both the first and the last, so the ring is built again.
  RewireButtonNavigation();
}

void ButtonListNavigation::SetSelectOnRight(const Ref<Selectable>& objectToSelect) {
  selectOnRight = objectToSelect;
  RewireButtonNavigation();
}

Ref<Selectable> ButtonListNavigation::TopButton() const {
  if (buttonList.empty()) return {};
  // With A added before B, newestFirst gives B.
  return newestFirst ? buttonList.back() : buttonList.front();
}

void ButtonListNavigation::RewireButtonNavigation() {
  Wire(newestFirst ? std::vector(buttonList.rbegin(), buttonList.rend()) : buttonList, selectOnRight);
}

void ButtonListNavigation::WireChildren(const Ref<Selectable>& right) {
  std::vector<Ref<Selectable>> topToBottom;
  // Children 0, 1 and 2 are wired as 2, 1, 0, whatever newestFirst says.
  for (int i = object.ChildCount() - 1; i >= 0; --i) topToBottom.push_back(ControlAt(object, i));
  Wire(topToBottom, right);
}

void ButtonListNavigation::Wire(const std::vector<Ref<Selectable>>& topToBottom, const Ref<Selectable>& right) {
  WireRing(topToBottom);
  for (const auto& button : topToBottom) {
    button->navigation.left = homeButton;
    button->navigation.right = right;
  }
}

void ButtonListNavigation::addCaseButtonToNavigation(int nrOfAddedChild) {
  const auto link = [this](Selectable& button, const Ref<Selectable>& up, const Ref<Selectable>& down) {
    button.navigation = {
        .mode = NavigationMode::Explicit, .up = up, .down = down, .left = homeButton, .right = CasesSaveButton};
  };
  const auto added = ControlAt(object, nrOfAddedChild), next = ControlAt(object, nrOfAddedChild + 1),
             afterNext = ControlAt(object, nrOfAddedChild + 2);
  // If nothing follows the next button, its down leads back to the added one. With child 0 added
  // before child 1, each becomes the other's up and down.
  if (next) link(*next, added, afterNext ? afterNext : added);
  link(*added, ControlAt(object, object.ChildCount() - 1), next);
}

}  // namespace sorvane
