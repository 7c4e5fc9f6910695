// A sprite, or without one a plain colour, over its object's rectangle.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Brush;

/// The side from which a partly filled image grows; `Clockwise` sweeps round its centre from twelve o'clock, for rings.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise };

class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Asset<Sprite> sprite;
  /// Shown instead, if set, while the control it belongs to has the selection, or is held down.
  Asset<Sprite> focusSprite, pressedSprite;
  /// The width of a frame that keeps its size while the middle stretches. Unset, the sprite's own border counts.
  std::optional<float> slice;
  /// Repeats the sprite rather than stretching it.
  bool tiled = false;
  bool preserveAspect = false;
  bool flipX = false;
  /// How much of it shows, from 0 to 1.
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;

  Vec2 PreferredSize(float width) const override;
  void Draw(Pen& pen) const override;

  /// Those that are enabled on active objects, for a look at what the interface shows that need not search the world.
  static const std::vector<Image*>& Live();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void DrawWhole(Pen& pen, const Brush& brush) const;
};

}  // namespace engine
