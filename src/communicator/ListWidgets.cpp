/*
 * Moves the focus between controls, fills a list with buttons and sets the links that the
 * direction keys follow. The two wiring methods of ClueListNavigation are alternatives for the
 * same children: one lays them out as a grid, the other as a vertical list. Both work from the
 * order of the children, so they have to run after a child has been added.
 */
#include "communicator/ListWidgets.h"

#include "communicator/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace sorvane {

void HelperButtonNavigation::Describe(Type<HelperButtonNavigation>& type) {
  type.Field("newsPanel", &HelperButtonNavigation::newsPanel);
  type.Field("newsContent", &HelperButtonNavigation::newsContent);
}

void HelperButtonNavigation::OnSelect() {
  Log::Info("Selected");
  Get<Button>()->Click();
}

void HelperButtonNavigation::OnSubmit() {
  // The focus is dropped first, whatever follows: if the news panel is hidden or its list is
  // empty, nothing is selected afterwards.
  EventSystem::Current().Select({});
  if (const auto first = ControlAt(*newsContent, 0); first && newsPanel->IsActiveSelf()) {
    Log::Info("I do this!");
    first->Select();
    Log::Info("selected:{}", first->object.Name());
  }
  Log::Info("here");
}

void SpawnUIButtons::Describe(Type<SpawnUIButtons>& type) {
  type.Field("buttonTemplate", &SpawnUIButtons::buttonTemplate);
  type.Field("numberOfButtons", &SpawnUIButtons::numberOfButtons);
}

void SpawnUIButtons::OnStarted() {
  for (int i = 0; i < numberOfButtons; ++i) Instantiate(buttonTemplate, {.parent = &object});
}

void ClueListNavigation::Describe(Type<ClueListNavigation>& type) {
  type.Field("textScrollbar", &ClueListNavigation::textScrollbar);
  type.Field("homeButton", &ClueListNavigation::homeButton);
  type.Method("initializeClueNavigation", &ClueListNavigation::initializeClueNavigation);
  type.Method("addButtonToNavigation", &ClueListNavigation::addButtonToNavigation);
}

void ClueListNavigation::initializeClueNavigation() {
  for (int i = 0; i < object.ChildCount(); ++i) {
    // Left and right stop at the ends of a row. If a row held three cards, card 4 would link to 1,
    // 7, 3 and 5, while card 3 would have no left and card 5 no right.
    ControlAt(object, i)->navigation = {.mode = NavigationMode::Explicit,
                                        .up = ControlAt(object, i - kCardsInARow),
                                        .down = ControlAt(object, i + kCardsInARow),
                                        .left = i % kCardsInARow == 0 ? nullptr : ControlAt(object, i - 1),
                                        .right = (i + 1) % kCardsInARow == 0 ? nullptr : ControlAt(object, i + 1)};
  }
}

void ClueListNavigation::addButtonToNavigation() {
  const int count = object.ChildCount();
  // A single child has no neighbour to link to and keeps the navigation it has.
  if (count < 2) return;
  // The last but one is wired again because its "down" had no target until now. With five
  // children, 3 gets 2 and 4 as neighbours, and 4 gets 3 above it. Earlier children are not
  // touched, so the method has to be called after each added button.
  for (const int i : {count - 2, count - 1}) {
    ControlAt(object, i)->navigation = {.mode = NavigationMode::Explicit,
                                        .up = ControlAt(object, i - 1),
                                        .down = ControlAt(object, i + 1),
                                        .left = homeButton,
                                        .right = textScrollbar};
  }
}

}  // namespace sorvane
