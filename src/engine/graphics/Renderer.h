// The base of everything that shows. While a frame is drawn, each camera has the active and enabled renderers draw
// themselves by layer, order and age; then those in screen space draw over all, by order and age alone.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/graphics/SortingLayer.h"

namespace engine {

class Painter;
class Texture;

/// How the world maps to the painter's pixels. In screen space, the "world" is the screen, y up.
struct View {
  Vec2 ToPixels(Vec2 point) const { return {origin.x + point.x * scale, origin.y - point.y * scale}; }
  Rect ToPixels(const Rect& area) const {
    const Vec2 topLeft = ToPixels(Vec2(area.x, area.y + area.height));
    return {topLeft.x, topLeft.y, area.width * scale, area.height * scale};
  }
  /// The nearest point that a pixel-perfect camera allows.
  Vec2 Snapped(Vec2 point) const {
    return grid == 0 ? point : Vec2(RoundHalfEven(point.x / grid), RoundHalfEven(point.y / grid)) * grid;
  }

  /// What is seen of the world.
  Rect bounds;
  /// The pixel on which the world's origin falls.
  Vec2 origin;
  /// Pixels a world unit.
  float scale = 1;
  /// In world units; 0 for none.
  float grid = 0;
  /// What a lit renderer multiplies its colour by.
  Color ambient;
};

class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  virtual void Draw(Painter& painter, const View& view) = 0;
  virtual bool IsInScreenSpace() const { return false; }
  /// A cheap test that spares sorting and drawing what lies outside this part of the world.
  virtual bool MayShowIn(const Rect& /*area*/) const { return true; }
  /// The sheet's picture that it draws from, if any.
  virtual const Asset<Texture>* Picture() const { return nullptr; }

  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

}  // namespace engine
