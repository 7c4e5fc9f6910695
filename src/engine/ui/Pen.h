// What a graphic draws with: coordinates are canvas units from the top left of its own rectangle, y down.
#pragma once

#include "engine/graphics/Painter.h"

namespace engine {

class Pen {
 public:
  Rect ToPixels(const Rect& area) const {
    return Rect::FromCorners(origin + area.Min() * scale, origin + area.Max() * scale);
  }
  Rect Whole() const { return Rect::FromCorners({0, 0}, size); }
  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }

  /// The same pen for a part of the rectangle.
  Pen Within(const Rect& area) const {
    Pen part = *this;
    part.origin = ToPixels(area).Min();
    part.size = area.Size();
    return part;
  }

  Painter& painter;
  /// In the painter's pixels.
  Vec2 origin;
  /// Pixels to a unit.
  Vec2 scale;
  Vec2 size;
  float rotation = 0;
  float alpha = 1;
  /// The state of the control that the graphic belongs to.
  bool focused = false;
  bool pressed = false;
};

}  // namespace engine
