// A row of a settings page: shows one value of a fixed list and steps through the list, round and round.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace sorvane {

/// One arrow of a row.
class SelectionButtonNavigationButton : public Component {
 public:
  static void Describe(Type<SelectionButtonNavigationButton>& type);

  Asset<Sprite> highlightedSprite;

  void SetHighlighted(bool highlighted);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Asset<Sprite> normalSprite;
};

/// All of a row that does not depend on the type of its values.
class SelectionRow : public Component, public SelectionListener, public HoverListener {
 public:
  static void Describe(Type<SelectionRow>& type);

  Ref<Button> btnSelf;
  Ref<SelectionButtonNavigationButton> btnLeft, btnRight;
  Ref<Text> txtSelectedItem;
  /// Whether the labels are string ids.
  bool localizeItemLabels = true;
  Ref<AudioSource> toggleSound;

  int SelectedIndex() const { return _selectedIndex; }
  /// Whether there are values to step between.
  bool OffersAChoice() const { return ItemCount() > 1; }
  /// Raises the change even if the index stays. One outside the list selects the nearest end.
  void SetSelectedIndex(int index);
  std::string SelectedItemLabel() const;

  void Btn_OnLeft() { Step(-1); }
  void Btn_OnRight() { Step(1); }

  void OnSelect() override { SetSelected(true); }
  void OnDeselect() override { SetSelected(false); }
  void OnPointerEnter() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override { EnableParts(true); }
  void OnDisabled() override;

  std::vector<std::string> itemLabels;
  /// With a single value there is nothing to step to, and the arrows go.
  void ShowArrowsForTheItems();

 private:
  virtual int ItemCount() const = 0;
  virtual void RaiseItemChanged() = 0;
  void OnUpdate() override;
  void Step(int by);
  void UpdateText();
  void SetSelected(bool selected);
  void EnableParts(bool enabled);

  int _selectedIndex = 0;
  bool isSelected = false;
  /// The stick has not come back to rest since its last step.
  bool navigationInputProcessed = false;
};

template <class T>
class SelectionButton : public SelectionRow {
 public:
  Event<T> OnItemChanged;

  /// Set the value afterwards.
  void SetItems(std::vector<std::string> labels, std::vector<T> values) {
    itemLabels = std::move(labels);
    items = std::move(values);
    ShowArrowsForTheItems();
  }
  T SelectedItem() const { return items.at(SelectedIndex()); }
  /// A value that is not in the list selects the first.
  void SetSelectedItem(const T& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    SetSelectedIndex(found == items.end() ? 0 : static_cast<int>(found - items.begin()));
  }

 private:
  int ItemCount() const override { return static_cast<int>(items.size()); }
  void RaiseItemChanged() override { OnItemChanged(SelectedItem()); }

  std::vector<T> items;
};

class BoolSelectionButton : public SelectionButton<bool> {};
class FloatSelectionButton : public SelectionButton<float> {};
class IntSelectionButton : public SelectionButton<int> {};
class StringSelectionButton : public SelectionButton<std::string> {};

}  // namespace sorvane
