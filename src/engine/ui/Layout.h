// Answers where things are. Nothing is stored: an answer is worked out when asked for, so it is never stale, and an
// interface that nobody looks at costs nothing. Inactive objects are answered for too.
#pragma once

#include "engine/core/Object.h"

namespace engine {

/// In the units of its canvas, before any scaling.
Vec2 SizeOf(const Object& object);

/// From the parent's bottom left corner, y up.
Rect RectInParent(const Object& object);

/// In pixels of the screen from its bottom left corner, as pointers are. Empty outside a canvas.
Rect ScreenRectOf(const Object& object);

/// The part of that which masks leave to be seen.
Rect VisibleScreenRectOf(const Object& object);

}  // namespace engine
