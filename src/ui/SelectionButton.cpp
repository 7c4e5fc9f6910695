/*
 * Lets the player step through a row of items with two arrows or with left and right while the row
 * is selected. OnUpdate turns navigation input into the arrow methods, and Step wraps the index
 * around. SetSelectedIndex is where the index changes: it clamps it, rewrites the label and raises
 * the change.
 */
#include "ui/SelectionButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/StickDirectionTests.h"
#include "localization/LocalizationManager.h"
#include "ui/Labels.h"

namespace sorvane {

void SelectionButtonNavigationButton::Describe(Type<SelectionButtonNavigationButton>& type) {
  type.Field("highlightedSprite", &SelectionButtonNavigationButton::highlightedSprite);
}

void SelectionButtonNavigationButton::OnCreated() { normalSprite = Get<Image>()->sprite; }

// Enabling or disabling this component carries over to its Button, so EnableParts need only switch
// the arrow.
void SelectionButtonNavigationButton::OnEnabled() { Get<Button>()->SetEnabled(true); }

void SelectionButtonNavigationButton::OnDisabled() { Get<Button>()->SetEnabled(false); }

void SelectionButtonNavigationButton::SetHighlighted(bool highlighted) {
  // Before OnCreated, normalSprite is still empty, and setting it would wipe the picture from the
  // image.
  if (WasCreated()) Get<Image>()->sprite = highlighted ? highlightedSprite : normalSprite;
}

void SelectionRow::Describe(Type<SelectionRow>& type) {
  type.Field("btnSelf", &SelectionRow::btnSelf);
  type.Field("btnLeft", &SelectionRow::btnLeft);
  type.Field("btnRight", &SelectionRow::btnRight);
  type.Field("txtSelectedItem", &SelectionRow::txtSelectedItem);
  type.Field("localizeItemLabels", &SelectionRow::localizeItemLabels);
  type.Field("toggleSound", &SelectionRow::toggleSound);
  type.Method("Btn_OnLeft", &SelectionRow::Btn_OnLeft);
  type.Method("Btn_OnRight", &SelectionRow::Btn_OnRight);
}

void SelectionRow::OnCreated() {
  if (toggleSound) toggleSound->ignoreListenerPause = true;
  // The label is written as finished text, so it has to be looked up again in the new language.
  LocalizationManager::OnLanguageChanged.Subscribe(this, [this](const auto&...) { UpdateText(); });
}

void SelectionRow::OnDisabled() {
  // A row that is hidden while it has the selection is not told when the selection moves on.
  SetSelected(false);
  EnableParts(false);
}

void SelectionRow::EnableParts(bool enabled) {
  btnSelf->SetEnabled(enabled);
  btnLeft->SetEnabled(enabled);
  btnRight->SetEnabled(enabled);
}

void SelectionRow::SetSelected(bool selected) {
  isSelected = selected;
  // Forgets input handled earlier, so a newly selected row answers the first push.
  navigationInputProcessed = false;
  btnLeft->SetHighlighted(selected);
  btnRight->SetHighlighted(selected);
}

void SelectionRow::OnPointerEnter() {
  if (btnSelf->interactable) btnSelf->Select();
}

void SelectionRow::OnUpdate() {
  if (!isSelected) return;
  const Vec2 navigateVector = GameInput::GetNavigation();
  // One push makes one step: the flag stays set while the input is held, and only a return to zero
  // allows the next.
  if (std::exchange(navigationInputProcessed, navigateVector != Vec2(0))) return;
  if (StickDirectionTests::IsNavigateLeftPerformed(navigateVector)) {
    Btn_OnLeft();
  } else if (StickDirectionTests::IsNavigateRightPerformed(navigateVector)) {
    Btn_OnRight();
  }
}

void SelectionRow::Step(int by) {
  if (!IsEnabled() || !OffersAChoice()) return;
  const int count = ItemCount();
  // Adding count keeps the sum from going negative: with 3 items, left from 0 gives (0 + 3 - 1) %
  // 3 = 2, and right from 2 gives 6 % 3 = 0.
  SetSelectedIndex((_selectedIndex + count + by) % count);
  if (toggleSound) toggleSound->Play();
}

void SelectionRow::ShowArrowsForTheItems() {
  for (const auto& arrow : {btnLeft, btnRight}) arrow->object.SetActive(OffersAChoice());
}

void SelectionRow::SetSelectedIndex(int index) {
  // Without items, nothing changes and no change is raised. Otherwise it is raised even if the
  // index stays the same.
  if (ItemCount() == 0) return;
  _selectedIndex = std::clamp(index, 0, ItemCount() - 1);
  UpdateText();
  RaiseItemChanged();
}

std::string SelectionRow::SelectedItemLabel() const {
  // An index beyond the labels gives an empty text instead of reading past the end.
  return _selectedIndex < std::ssize(itemLabels) ? itemLabels[_selectedIndex] : "";
}

void SelectionRow::UpdateText() {
  if (itemLabels.empty()) return;
  SetLabel(*txtSelectedItem, localizeItemLabels ? Localized(SelectedItemLabel()) : SelectedItemLabel());
}

}  // namespace sorvane
