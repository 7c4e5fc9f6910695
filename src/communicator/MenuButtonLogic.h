// The look of the communicator's tabs: which one is open, and which has the focus.
#pragma once

#include "Game.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace sorvane {

class AreaSelector;

class MenuButtonLogic : public Component, public SelectionListener {
 public:
  static void Describe(Type<MenuButtonLogic>& type);

  void SetDisabledSprite() { SetLook("inactive"); }
  void setNormalSprite() { SetLook("normal"); }
  void setSelectedSprite() { SetLook("selected"); }
  void setHighlightedSprite() { SetLook("highlighted"); }
  void setSelector(bool active) { selector->SetActive(active); }

  void OnSelect() override;
  void OnDeselect() override;
  /// Opens the tab and goes into its list. A pointer only opens it, through the button's click.
  void OnSubmit() override;

 private:
  void SetLook(std::string_view look);

  /// The mark of the open tab.
  Ref<Object> selector;
  Ref<Animator> buttonAnim;
  Ref<AudioSource> audioSource;
};

class MenuSelectionManager : public Component {
 public:
  static void Describe(Type<MenuSelectionManager>& type);

  void switchCurrentlySelectedItem(MenuButtonLogic& itemToSelect);
  void setHighlightedItem(MenuButtonLogic& itemToHighlight);

  Ref<MenuButtonLogic> currentlySelectedMenuButton;

 private:
  Ref<MenuButtonLogic> currentlyHighlightedMenuButton;
  Ref<AreaSelector> areaSelector;
};

}  // namespace sorvane
