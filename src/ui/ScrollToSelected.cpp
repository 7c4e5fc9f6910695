#include "ui/ScrollToSelected.h"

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

  const Rect entry = RectInParent(*selected);
  const float bottom = RectInParent(*view->content).y + entry.y;
  const float aboveView = bottom + entry.height - SizeOf(object).y;
  const float hidden = aboveView > 0 ? -aboveView : std::max(0.f, -bottom);
  if (hidden != 0) view->ScrollBy(Lerp(0.f, hidden, scrollSpeed * Time::Delta()));
}

}  // namespace sorvane
