// Small behaviours that content can add to a page's list or grid.
#pragma once

#include "Game.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

/// A scroll view that the wheel and a scrollbar move, but a drag only nudges.
class ScrollBlocker : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& /*pointer*/) override { velocity = {0, 3}; }
  void OnEndDrag(const PointerEvent& pointer) override { OnDrag(pointer); }
};

/// Clicks its button as that gets the focus, and on submit hands the focus to the news list.
class HelperButtonNavigation : public Component, public SelectionListener {
 public:
  static void Describe(Type<HelperButtonNavigation>& type);

  void OnSelect() override;
  void OnSubmit() override;

 private:
  Ref<Object> newsPanel, newsContent;
};

/// Fills its object with copies of a button.
class SpawnUIButtons : public Component {
 public:
  static void Describe(Type<SpawnUIButtons>& type);

 private:
  void OnStarted() override;

  Asset<Template> buttonTemplate;
  int numberOfButtons = 0;
};

/// Wires the children of its object, on request, as a grid of cards or as a list without wrapping.
class ClueListNavigation : public Component {
 public:
  static void Describe(Type<ClueListNavigation>& type);

  void initializeClueNavigation();
  /// Links the last child to the one before it.
  void addButtonToNavigation();

 private:
  Ref<Selectable> textScrollbar, homeButton;
};

}  // namespace sorvane
