// For a case sheet that is to be locked until the player asks to edit it: one button that says EDIT, then SAVE.
#pragma once

#include "Game.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace sorvane {

class AreaSelector;
class ButtonListSelectionView;
class CaseBannysMurderer;

class EditCaseButton : public Component, public SelectionListener {
 public:
  static void Describe(Type<EditCaseButton>& type);

  void editCase();
  void UpdateNavigationOnLeft(const Ref<Selectable>& listButton);
  void SwitchToSubmitNavigation();
  void SetEditAndSubmitActive(bool active);
  void SetStopButtonNavigationActive(bool active) { stopButtonNavigation->SetActive(active); }

  void OnSelect() override;

  bool isEditing = false;

 private:
  void SwitchToEditNavigation();
  void SwitchToNormalNavigation();
  Ref<Selectable> FirstSelector() const;

  Ref<ButtonListSelectionView> buttonContentSelection;
  Ref<CaseBannysMurderer> casesContent;
  Ref<AreaSelector> areaSelector;
  /// Covers the list while the sheet is edited.
  Ref<Object> stopButtonNavigation;
  Ref<Selectable> submitButton;
  Ref<Selectable> currentlySelectedObject;
};

}  // namespace sorvane
