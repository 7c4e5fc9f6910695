/*
 * Scrolls content by its local y, which ScrollBy and SetVerticalPosition keep between 0 and Span.
 * Drags, the wheel and the scrollbar all go through these two, and a drag leaves a velocity that
 * OnLateUpdate spends. The scrollbar holds no position of its own: HandleRange derives the handle
 * from the view, and ScrollHandle draws in that range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

/// Two lines of text, for a notch of the wheel or a press of a key.
constexpr float kStep = 26;
constexpr float kVelocityKeptEachFrame = 0.92f;
constexpr float kLeastVelocity = 5;
constexpr float kLeastHandleLength = 0.1f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) { type.Field("content", &ScrollView::content); }

float ScrollView::Span() const { return content ? std::max(0.f, SizeOf(*content).y - SizeOf(object).y) : 0; }

float ScrollView::VerticalPosition() const {
  const float span = Span();
  return span > 0 ? Clamp01(1 - content->LocalPosition().y / span) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
  // Otherwise what is left of a flick would carry the content on from the place set here.
  velocity = {};
  if (content) content->SetLocalPosition({content->LocalPosition().x, (1 - Clamp01(position)) * Span()});
}

void ScrollView::ScrollBy(float units) {
  if (!content) return;
  const Vec2 position = content->LocalPosition();
  content->SetLocalPosition({position.x, std::clamp(position.y + units, 0.f, Span())});
}

void ScrollView::OnBeginDrag(const PointerEvent& /*pointer*/) { dragged_ = true; }

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const float pixels = ScreenRectOf(object).height;
  // From screen pixels to canvas units, by the height of the view in both.
  const float units = pixels > 0 ? pointer.delta.y * SizeOf(object).y / pixels : 0;
  ScrollBy(units);
  velocity.y = units / Time::UnscaledDelta();
}

void ScrollView::OnEndDrag(const PointerEvent& /*pointer*/) { dragged_ = false; }

void ScrollView::OnWheel(float notches) {
  velocity = {};
  ScrollBy(-notches * kStep);
}

void ScrollView::OnLateUpdate() {
  // Content that has shrunk comes back into sight this way too.
  if (!dragged_ && content && (velocity.y != 0 || content->LocalPosition().y != 0)) {
    // With no velocity this is a step of 0, which still clamps to the present Span.
    ScrollBy(velocity.y * Time::UnscaledDelta());
  }
  // From 100 units a second this takes 36 frames to fall below 5, and then stops dead.
  velocity = std::abs(velocity.y) < kLeastVelocity ? Vec2{} : velocity * kVelocityKeptEachFrame;
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Base<Selectable>();
  type.Field("view", &Scrollbar::view);
}

std::pair<float, float> Scrollbar::HandleRange() const {
  if (!view || view->Span() <= 0) return {0, 1};
  const float length = std::max(kLeastHandleLength, SizeOf(view->object).y / SizeOf(*view->content).y);
  // The handle travels only what its length leaves of the bar: a view of 100 on content of 400,
  // scrolled halfway, gives 0.375 to 0.625.
  const float top = (1 - view->VerticalPosition()) * (1 - length);
  return {top, top + length};
}

void Scrollbar::OnMove(MoveDirection direction) {
  const bool up = direction == MoveDirection::Up;
  const bool scrolls = (up && !navigation.up) || (direction == MoveDirection::Down && !navigation.down);
  if (!scrolls) return Selectable::OnMove(direction);
  if (view && IsInteractable()) view->ScrollBy(up ? -kStep : kStep);
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
  Selectable::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
  const Rect bar = ScreenRectOf(object);
  const auto [top, bottom] = HandleRange();
  const float handle = (bottom - top) * bar.height;
  // An unset view ends here too, as its range of 0 to 1 fills the bar, so `view` is set below.
  if (!IsInteractable() || handle >= bar.height) return;
  // Centres the handle on the pointer; y goes up, so the bar's bottom gives 0.
  view->SetVerticalPosition((pointer.position.y - bar.y - handle / 2) / (bar.height - handle));
}

void ScrollHandle::Draw(Pen& pen) const {
  const auto bar = object.GetInParents<Scrollbar>();
  if (!bar) return;
  const auto [top, bottom] = bar->HandleRange();
  // With nothing to scroll, the handle has only the focus to show.
  if (top <= 0 && bottom >= 1 && !bar->IsSelected()) return;
  const float start = std::round(top * pen.size.y);
  Pen handle = pen.Within({0, start, pen.size.x, std::round(bottom * pen.size.y) - start});
  Image::Draw(handle);
}

}  // namespace engine
