/*
 * Gives the reader's scrollbar the focus, either on request or only while the pointer is over the
 * text. The flag mouseOnTextField carries that state: TextFieldPointerEnter sets it, and the reset
 * methods suspend it while an entry opens.
 */
#include "communicator/ScrollbarNavigation.h"

#include "communicator/AreaSelector.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

void ScrollbarNavigation::Describe(Type<ScrollbarNavigation>& type) {
  type.Field("areaSelector", &ScrollbarNavigation::areaSelector);
  type.Field("audioSource", &ScrollbarNavigation::audioSource);
  type.Method("selectScrollbar", &ScrollbarNavigation::selectScrollbar);
  type.Method("SelectScrollbarWithGamepad", &ScrollbarNavigation::SelectScrollbarWithGamepad);
  // The first of the two steps remembers the flag and clears it, the second restores it; in
  // between, selectScrollbar does nothing.
  type.Method("SavePointerStatus", &ScrollbarNavigation::SavePointerStatus);
  type.Method("ReactivateTextFieldAfterOpeningEntry", &ScrollbarNavigation::ReactivateTextFieldAfterOpeningEntry);
}

void ScrollbarNavigation::UpdateScrollbarNavigation(const Ref<Selectable>& listButton) {
  // Replaces the whole navigation, so links set on the scrollbar earlier are dropped.
  Get<Scrollbar>()->navigation = {.mode = NavigationMode::Explicit, .left = listButton};
}

void ScrollbarNavigation::ScrollToTop() { Get<Scrollbar>()->view->SetVerticalPosition(1); }

void ScrollbarNavigation::selectScrollbar() {
  if (mouseOnTextField) SelectScrollbarWithGamepad();
}

void ScrollbarNavigation::SelectScrollbarWithGamepad() {
  if (object.IsActive()) Get<Scrollbar>()->Select();
}

Routine ScrollbarNavigation::ResetPointerStatusIfNecessary() {
  // Reads and clears the flag in one go; if it was already false there is nothing to restore, and
  // the routine ends without waiting.
  if (!std::exchange(mouseOnTextField, false)) co_return;
  co_await EndOfFrame();
  co_await EndOfFrame();
  mouseOnTextField = true;
}

void ScrollbarNavigation::OnSelect() {
  areaSelector->setSelectedArea(AreaSelector::Area::content);
  audioSource->Play();
}

void TextFieldPointerEnter::Describe(Type<TextFieldPointerEnter>& type) {
  // Content must fill this, as the pointer callbacks write the flag through it.
  type.Field("textScrollbar", &TextFieldPointerEnter::textScrollbar);
}

}  // namespace sorvane
