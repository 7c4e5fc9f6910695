// The look and sound of a menu's buttons as the selection moves among them.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace sorvane {

class MainMenuButtonLogic : public Component, public SelectionListener {
 public:
  static void Describe(Type<MainMenuButtonLogic>& type);

  Asset<Sprite> buttonHighlighted, buttonNormal, buttonSelected, buttonDisabled;
  /// Unset, the object's own.
  Ref<AudioSource> audioSource;

  void InitializeSprites(const Asset<Sprite>& normalSprite, const Asset<Sprite>& highlightedSprite);
  void setNormalSprite() { Show(buttonNormal); }
  void setSelectedSprite() { Show(buttonSelected); }
  void setHighlightedSprite() { Show(buttonHighlighted); }
  void setDisabledSprite() { Show(buttonDisabled); }

  void OnSelect() override;
  void OnDeselect() override { setNormalSprite(); }

 private:
  void OnCreated() override;
  void Show(const Asset<Sprite>& sprite);
};

/// On a parent of the buttons: sees to it that only one is highlighted.
class MainMenuButtonSelectionView : public Component {
 public:
  Ref<Object> currentlySelectedItem, currentlyHighlightedItem;

  void setHighlightedItem(Object& itemToHighlight);
  void switchCurrentlySelectedItem(Object& itemToSelect) { currentlySelectedItem = itemToSelect; }
};

}  // namespace sorvane
