/*
 * Gives each tab its look from two separate facts that MenuSelectionManager keeps: which tab is
 * open and which was highlighted last. A button that gains the focus reports to the manager, which
 * also resets the one highlighted before. Opening a tab moves the mark, and the focus may
 * meanwhile be on another tab.
 */
#include "communicator/MenuButtonLogic.h"

#include "communicator/AreaSelector.h"
#include "communicator/MenuPanel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace sorvane {

void MenuButtonLogic::Describe(Type<MenuButtonLogic>& type) {
  type.Field("selector", &MenuButtonLogic::selector);
  type.Field("buttonAnim", &MenuButtonLogic::buttonAnim);
  type.Field("audioSource", &MenuButtonLogic::audioSource);
}

void MenuButtonLogic::SetLook(std::string_view look) {
  // Sets all four flags every time, so that the old look is switched off: "selected" gives false,
  // false, true, false.
  for (const std::string_view each : {"inactive", "normal", "selected", "highlighted"}) {
    buttonAnim->SetBool(each, each == look);
  }
}

void MenuButtonLogic::OnSelect() {
  object.GetInParents<MenuSelectionManager>()->setHighlightedItem(*this);
  audioSource->Play();
}

void MenuButtonLogic::OnDeselect() {
  if (object.GetInParents<MenuSelectionManager>()->currentlySelectedMenuButton == this) {
    setSelectedSprite();
  } else {
    setNormalSprite();
  }
}

void MenuButtonLogic::OnSubmit() {
  // The name of the button's object tells the panel which tab to enter.
  if (Get<Button>()->IsInteractable()) object.GetInParents<MenuPanel>()->EnterMenuTab(std::string(object.Name()));
}

void MenuSelectionManager::Describe(Type<MenuSelectionManager>& type) {
  type.Field("areaSelector", &MenuSelectionManager::areaSelector);
}

void MenuSelectionManager::switchCurrentlySelectedItem(MenuButtonLogic& itemToSelect) {
  // Selecting the open tab again must not reset its look, hence the comparison with the new item.
  if (const auto before = std::exchange(currentlySelectedMenuButton, itemToSelect); before && before != &itemToSelect) {
    before->setNormalSprite();
    before->setSelector(false);
  }
  // Only the mark is set here; OnDeselect gives the tab its selected look when the focus leaves
  // it.
  itemToSelect.setSelector(true);
}

void MenuSelectionManager::setHighlightedItem(MenuButtonLogic& itemToHighlight) {
  const auto before = std::exchange(currentlyHighlightedMenuButton, itemToHighlight);
  // The open tab is spared, as it would otherwise lose its selected look.
  if (before && before != currentlySelectedMenuButton) before->setNormalSprite();
  itemToHighlight.setHighlightedSprite();
  areaSelector->setSelectedArea(AreaSelector::Area::menu);
}

}  // namespace sorvane
