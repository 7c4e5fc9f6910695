// A wet floor or a water surface: it mirrors whatever has been drawn above its object, in ripples.
#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Shows only through a camera that has a render texture.
class Reflection : public Renderer {
 public:
  static void Describe(Type<Reflection>& type);

  void Draw(Painter& painter, const View& view) override;
  bool MayShowIn(const Rect& area) const override { return Area().Overlaps(area); }

  /// The object's position is the middle of the top edge.
  Vec2 size{4, 1};
  /// At the top edge; the reflection fades towards the bottom.
  Color color{1, 1, 1, 0.4f};
  /// How far the ripples shift the picture sideways, in world units.
  float ripple = 0.0625f;

 private:
  Rect Area() const { return {Position().x - size.x / 2, Position().y - size.y, size.x, size.y}; }
};

}  // namespace engine
