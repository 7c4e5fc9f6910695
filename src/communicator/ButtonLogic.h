// One button of a communicator list, and the view that knows which of them is opened and which has the focus.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace sorvane {

class AreaSelector;
class LocalizedUiText;
class MenuPanel;
class ScrollbarNavigation;

class ButtonLogic : public Component, public SelectionListener {
 public:
  static void Describe(Type<ButtonLogic>& type);

  void setNormalSprite();
  void setHighlightedSprite();
  void setSelectedSprite();
  void setNewIndicator(bool isActive) { NewIndicator->SetActive(isActive); }
  void setSelector(bool activate) { Selector->SetActive(activate); }
  /// Takes string ids. A line without one takes no room.
  void SetLines(const std::string& topId, const std::string& middleId, const std::string& downId);

  void OnSelect() override;
  void OnDeselect() override;

  Ref<LocalizedUiText> top, middle, down;
  Ref<Object> NewIndicator;

 private:
  Ref<Object> Selector;
  Asset<Sprite> buttonNormal, buttonHighlighted, buttonSelected;
  Ref<AudioSource> audioSource;
};

class ButtonListSelectionView : public Component {
 public:
  static void Describe(Type<ButtonListSelectionView>& type);

  void switchCurrentlySelectedItem(ButtonLogic& itemToSelect);
  void setHighlightedItem(ButtonLogic& itemToHighlight);
  void DeselectSelectedItem();
  void DehighlightItem();

  /// The opened one.
  Ref<ButtonLogic> currentlySelectedItem;

 private:
  Ref<ButtonLogic> currentlyHighlightedItem;
  Ref<AreaSelector> areaSelector;
  /// Only pages with a text to read have one.
  Ref<ScrollbarNavigation> scrollbarNavigation;
  Ref<MenuPanel> menuPanelComponent;
};

}  // namespace sorvane
