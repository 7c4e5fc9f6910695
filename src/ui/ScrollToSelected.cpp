#include "ui/ScrollToSelected.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/FocusPanel.h"

namespace sorvane {

void ScrollToSelected::Describe(Type<ScrollToSelected>& type) {
  type.Field("scrollSpeed", &ScrollToSelected::scrollSpeed);
}

void ScrollToSelected::OnUpdate() {
  const auto selected = EventSystem::Current().Selected();
  const auto view = Get<ScrollView>();
  if (!IsShown(selected) || view->content != selected->Parent() || view->Span() <= 0) return;

  // Only a new selection is followed, so that a finger or the wheel can scroll away from the old one.
  if (std::exchange(lastSelected_, selected) != selected) following_ = true;
  if (std::ranges::any_of(Input::Current().Pointers(), &Pointer::isDown)) following_ = false;
  if (!following_) return;

  const Rect entry = RectInParent(*selected);
  const float bottom = RectInParent(*view->content).y + entry.y, room = SizeOf(object).y - entry.height;
  // Half of the next entry shows too, where the view has room for it. Of an entry too tall for the view, the top does.
  const float margin = std::clamp(room / 2, 0.f, entry.height / 2);
  const float wanted = std::min(std::max(bottom, margin), room - margin);
  const float scrolled = view->content->LocalPosition().y;
  const float hidden = std::clamp(wanted - bottom, -scrolled, view->Span() - scrolled);
  following_ = std::abs(hidden) > 0.5f;
  view->ScrollBy(following_ ? Lerp(0.f, hidden, scrollSpeed * Time::Delta()) : hidden);
}

}  // namespace sorvane
