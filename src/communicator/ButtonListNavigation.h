// Wires a list's buttons into a ring. Left leads to the menu, and right into whatever the page has open.
#pragma once

#include "Game.h"
#include "communicator/Wiring.h"

namespace sorvane {

class ButtonListNavigation : public Component {
 public:
  static void Describe(Type<ButtonListNavigation>& type);

  void AddButtonToList(Selectable& buttonToAdd);
  void SetSelectOnRight(const Ref<Selectable>& objectToSelect);
  void ResetSelectOnRight() { SetSelectOnRight({}); }
  /// Empty for an empty list.
  Ref<Selectable> TopButton() const;

  // For a list whose buttons content lays down as its children, oldest first.
  void initializeButtonNavigation() { WireChildren(selectOnRight); }
  void initializeCasesButtonNavigation() { WireChildren(CasesSaveButton); }
  /// Links that child to the one after it.
  void addCaseButtonToNavigation(int nrOfAddedChild);

 private:
  void OnCreated() override { RewireButtonNavigation(); }
  void RewireButtonNavigation();
  void WireChildren(const Ref<Selectable>& right);
  void Wire(const std::vector<Ref<Selectable>>& topToBottom, const Ref<Selectable>& right);

  Ref<Selectable> homeButton, CasesSaveButton;
  /// Oldest first, after any that content lists.
  std::vector<Ref<Selectable>> buttonList;
  /// Whether the list is laid out with its newest button on top.
  bool newestFirst = true;
  Ref<Selectable> selectOnRight;
};

}  // namespace sorvane
