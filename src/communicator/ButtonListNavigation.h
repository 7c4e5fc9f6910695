// Wires a list's buttons into a ring. Left leads to the menu, and right into whatever the page has open.
#pragma once

#include "Game.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace sorvane {

/// Links up and down in the given order, from the last round to the first. A single control gets no links.
void WireRing(const std::vector<Ref<Selectable>>& topToBottom);

class ButtonListNavigation : public Component {
 public:
  static void Describe(Type<ButtonListNavigation>& type);

  void AddButtonToList(Selectable& buttonToAdd);
  void SetSelectOnRight(const Ref<Selectable>& objectToSelect);
  void ResetSelectOnRight() { SetSelectOnRight({}); }
  /// Empty for an empty list.
  Ref<Selectable> TopButton() const;

 private:
  void OnCreated() override { RewireButtonNavigation(); }
  void RewireButtonNavigation();

  Ref<Selectable> homeButton;
  /// Oldest first, after any that content lists.
  std::vector<Ref<Selectable>> buttonList;
  /// Whether the list is laid out with its newest button on top.
  bool newestFirst = true;
  Ref<Selectable> selectOnRight;
};

}  // namespace sorvane
