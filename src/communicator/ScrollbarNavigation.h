// The scrollbar of a page's reader: up and down move the text, and left leads back to the list.
#pragma once

#include "Game.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
class Selectable;
}  // namespace engine

namespace sorvane {

class AreaSelector;

class ScrollbarNavigation : public Component, public SelectionListener {
 public:
  static void Describe(Type<ScrollbarNavigation>& type);

  void UpdateScrollbarNavigation(const Ref<Selectable>& listButton);
  void ScrollToTop();
  /// Takes the focus if the pointer is over the text.
  void selectScrollbar();
  void SelectScrollbarWithGamepad();
  /// Forgets for two frames that the pointer is over the text, so that the list keeps the focus as an entry opens.
  Routine ResetPointerStatusIfNecessary();
  /// The same in two steps, for content to bind.
  void SavePointerStatus() { reactivateScroll |= std::exchange(mouseOnTextField, false); }
  void ReactivateTextFieldAfterOpeningEntry() { mouseOnTextField |= reactivateScroll; }

  void OnSelect() override;

  bool mouseOnTextField = false;

 private:
  Ref<AreaSelector> areaSelector;
  Ref<AudioSource> audioSource;
  bool reactivateScroll = false;
};

/// On the reader's text: tells the scrollbar whether the pointer is there.
class TextFieldPointerEnter : public Component, public HoverListener {
 public:
  static void Describe(Type<TextFieldPointerEnter>& type);

  void OnPointerEnter() override { textScrollbar->mouseOnTextField = true; }
  void OnPointerExit() override { textScrollbar->mouseOnTextField = false; }

 private:
  Ref<ScrollbarNavigation> textScrollbar;
};

}  // namespace sorvane
