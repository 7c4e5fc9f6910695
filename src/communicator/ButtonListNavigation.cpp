#include "communicator/ButtonListNavigation.h"

#include "engine/ui/Selectable.h"

namespace sorvane {

void WireRing(const std::vector<Ref<Selectable>>& topToBottom) {
  const std::size_t count = topToBottom.size();
  for (std::size_t i = 0; i < count; ++i) {
    Navigation& navigation = topToBottom[i]->navigation;
    navigation.mode = NavigationMode::Explicit;
    navigation.up = count > 1 ? topToBottom[(i + count - 1) % count] : nullptr;
    navigation.down = count > 1 ? topToBottom[(i + 1) % count] : nullptr;
  }
}

void ButtonListNavigation::Describe(Type<ButtonListNavigation>& type) {
  type.Field("homeButton", &ButtonListNavigation::homeButton);
  type.Field("buttonList", &ButtonListNavigation::buttonList);
  type.Field("newestFirst", &ButtonListNavigation::newestFirst);
}

void ButtonListNavigation::AddButtonToList(Selectable& buttonToAdd) {
  buttonList.emplace_back(buttonToAdd);
  RewireButtonNavigation();
}

void ButtonListNavigation::SetSelectOnRight(const Ref<Selectable>& objectToSelect) {
  selectOnRight = objectToSelect;
  RewireButtonNavigation();
}

Ref<Selectable> ButtonListNavigation::TopButton() const {
  if (buttonList.empty()) return {};
  return newestFirst ? buttonList.back() : buttonList.front();
}

void ButtonListNavigation::RewireButtonNavigation() {
  WireRing(newestFirst ? std::vector(buttonList.rbegin(), buttonList.rend()) : buttonList);
  for (const auto& button : buttonList) {
    button->navigation.left = homeButton;
    button->navigation.right = selectOnRight;
  }
}

}  // namespace sorvane
