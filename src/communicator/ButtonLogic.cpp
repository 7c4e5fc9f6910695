/*
 * Keeps a list button's sprite in line with two separate states: highlighted, which follows the UI
 * focus, and selected, which lasts until the selection is switched or dropped. Focus events on a
 * button pass to the ButtonListSelectionView above it, which remembers one item of each kind and
 * resets the one before. Selecting also hands the button to the scrollbar and menu navigation.
 */
#include "communicator/ButtonLogic.h"

#include "communicator/AreaSelector.h"
#include "communicator/MenuPanel.h"
#include "communicator/ScrollbarNavigation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void ButtonLogic::Describe(Type<ButtonLogic>& type) {
  type.Field("top", &ButtonLogic::top);
  type.Field("middle", &ButtonLogic::middle);
  type.Field("down", &ButtonLogic::down);
  type.Field("NewIndicator", &ButtonLogic::NewIndicator);
  type.Field("Selector", &ButtonLogic::Selector);
  type.Field("buttonNormal", &ButtonLogic::buttonNormal);
  type.Field("buttonHighlighted", &ButtonLogic::buttonHighlighted);
  type.Field("buttonSelected", &ButtonLogic::buttonSelected);
  type.Field("audioSource", &ButtonLogic::audioSource);
  type.Method("setSelector", &ButtonLogic::setSelector);
}

void ButtonLogic::setNormalSprite() { Get<Image>()->sprite = buttonNormal; }
void ButtonLogic::setHighlightedSprite() { Get<Image>()->sprite = buttonHighlighted; }
void ButtonLogic::setSelectedSprite() { Get<Image>()->sprite = buttonSelected; }

void ButtonLogic::SetLines(const std::string& topId, const std::string& middleId, const std::string& downId) {
  // The first pair spells out the type that the other two take on. An empty id hides its line.
  for (const auto& [line, id] : {std::pair(top, topId), {middle, middleId}, {down, downId}}) {
    line->object.SetActive(!id.empty());
    line->UpdateText(id);
  }
}

void ButtonLogic::OnSelect() {
  object.GetInParents<ButtonListSelectionView>()->setHighlightedItem(*this);
  audioSource->Play();
}

void ButtonLogic::OnDeselect() {
  // The selected item keeps a mark of its own when the focus moves on, for example into another
  // column.
  if (object.GetInParents<ButtonListSelectionView>()->currentlySelectedItem == this) {
    setSelectedSprite();
  } else {
    setNormalSprite();
  }
}

void ButtonListSelectionView::Describe(Type<ButtonListSelectionView>& type) {
  type.Field("areaSelector", &ButtonListSelectionView::areaSelector);
  type.Field("scrollbarNavigation", &ButtonListSelectionView::scrollbarNavigation);
  type.Field("menuPanelComponent", &ButtonListSelectionView::menuPanelComponent);
}

void ButtonListSelectionView::setHighlightedItem(ButtonLogic& itemToHighlight) {
  const auto before = std::exchange(currentlyHighlightedItem, itemToHighlight);
  // The selected item is spared, as OnDeselect gives it the selected sprite. If the same item is
  // highlighted twice, it turns normal here and is highlighted again on the next line.
  if (before && before != currentlySelectedItem) before->setNormalSprite();
  itemToHighlight.setHighlightedSprite();
  areaSelector->setSelectedArea(AreaSelector::Area::list);
}

void ButtonListSelectionView::switchCurrentlySelectedItem(ButtonLogic& itemToSelect) {
  DeselectSelectedItem();
  currentlySelectedItem = itemToSelect;
  itemToSelect.setSelector(true);
  // Highlighted rather than selected for as long as the button has the focus; OnDeselect then
  // changes it to the selected sprite.
  itemToSelect.setHighlightedSprite();
  if (scrollbarNavigation) scrollbarNavigation->UpdateScrollbarNavigation(itemToSelect.Get<Selectable>());
  menuPanelComponent->UpdateButtonNavigation(itemToSelect.Get<Selectable>());
}

void ButtonListSelectionView::DeselectSelectedItem() {
  // With nothing selected this does nothing, so the very first selection can pass through here as
  // well.
  if (const auto item = std::exchange(currentlySelectedItem, {})) {
    item->setSelector(false);
    item->setNormalSprite();
  }
}

void ButtonListSelectionView::DehighlightItem() {
  if (const auto item = std::exchange(currentlyHighlightedItem, {})) item->setNormalSprite();
}

}  // namespace sorvane
