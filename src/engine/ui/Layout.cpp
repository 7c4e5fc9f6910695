/*
 * Turns an object's Frame into sizes and rectangles, worked out anew at each call.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Arrange.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"

namespace engine {

Vec2 SizeOf(const Object& object) { return RectInParent(object).Size(); }

Rect RectInParent(const Object& object) {
  const auto frame = Frame::Of(object);
  // Without a frame, the object is anchored as if its parent had the canvas's reference size.
  return frame ? frame->rect : Anchored(object, Canvas::kReferenceSize);
}

Rect ScreenRectOf(const Object& object) {
  const auto frame = Frame::Of(object);
  return frame ? frame->OnScreen() : Rect{};
}

Rect VisibleScreenRectOf(const Object& object) {
  const auto frame = Frame::Of(object);
  return frame ? Intersection(frame->OnScreen(), frame->clip) : Rect{};
}

}  // namespace engine
