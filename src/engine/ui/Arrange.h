// The rules of layout, one level of the tree at a time.
#pragma once

#include "engine/core/Object.h"

namespace engine {

struct Arranged {
  const Object* object = nullptr;
  /// From the parent's bottom left corner, y up, in whole units.
  Rect rect;
};

/// Places the active children, and `also` even if it is inactive, within a parent of that size.
std::vector<Arranged> ArrangeChildren(const Object& parent, Vec2 size, const Object* also = nullptr);
/// Where one child goes, as ArrangeChildren puts it, with no more laid out than its place needs.
Rect ArrangeChild(const Object& parent, Vec2 size, const Object& child);

/// Places an object by its anchor alone, leaving out its offset.
Rect Anchored(const Object& object, Vec2 parentSize);

Vec2 PivotOf(const Object& object);

}  // namespace engine
