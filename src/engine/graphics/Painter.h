// Draws rectangles and pictures on the screen or into a render texture. Unlike everything else in the engine, its
// coordinates are those of a picture: pixels from the top left, y down.
#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"

namespace engine {

enum class Blend {
  Alpha,
  Add,
  /// Multiplies what is there by (colour + 1 - alpha): alpha darkens, colour brightens.
  Gain,
  Replace,
};

struct Brush {
  Color color;
  Blend blend = Blend::Alpha;
  bool flipX = false;
  bool flipY = false;
  /// Degrees, counter-clockwise, about the centre of the destination.
  float rotation = 0;
};

/// Names an off-screen picture that the painter keeps for as long as it is in use.
struct Surface {
  std::uint64_t id = 0;
  Vec2i size;
};

class Painter {
 public:
  virtual ~Painter() = default;

  /// Of what is being drawn on.
  virtual Vec2i Size() const = 0;
  /// Whether the processor fills every pixel, so that render textures should be as small as they can.
  virtual bool IsSlow() const = 0;
  virtual void Fill(const Rect& area, Color color, Blend blend = Blend::Alpha) = 0;
  /// Stretches `source`, in the texture's pixels, over `destination`, without smoothing. Edges fall on whole pixels.
  virtual void Draw(const Texture& texture, const Rect& source, const Rect& destination, const Brush& brush = {}) = 0;
  virtual void Draw(const Surface& surface, const Rect& source, const Rect& destination, const Brush& brush = {}) = 0;

  void Draw(const Sprite& sprite, const Rect& destination, const Brush& brush = {});
  /// Keeps the sprite's border at `scale` pixels a texel and stretches the rest. Neither flips nor rotates.
  void DrawSliced(const Sprite& sprite, const Rect& destination, float scale, const Brush& brush = {});
  /// Repeats the sprite at `scale` pixels a texel from the bottom left corner. Does not rotate.
  void DrawTiled(const Sprite& sprite, const Rect& destination, Vec2 scale, const Brush& brush = {});

  /// While one lives, nothing is drawn outside its area, nor outside those of the scopes around it.
  class ClipScope {
   public:
    ClipScope(Painter& painter, const Rect& area);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { painter_.SetClip(outer_); }

   private:
    Painter& painter_;
    std::optional<Rect> outer_;
  };

  /// While one lives, drawing goes to its surface (or to the screen, without one), unclipped.
  class TargetScope {
   public:
    TargetScope(Painter& painter, std::optional<Surface> target);
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    ~TargetScope();

   private:
    Painter& painter_;
    std::optional<Surface> outerTarget_;
    std::optional<Rect> outerClip_;
  };

  const std::optional<Surface>& Target() const { return target_; }
  /// The part of the target that can be drawn on.
  Rect VisibleArea() const { return clip_.value_or(Rect::FromCorners({0, 0}, Size())); }

 private:
  virtual void ApplyClip(const std::optional<Rect>& area) = 0;
  virtual void ApplyTarget(const std::optional<Surface>& target) = 0;
  void SetClip(const std::optional<Rect>& area) { ApplyClip(clip_ = area); }

  std::optional<Rect> clip_;
  std::optional<Surface> target_;
};

}  // namespace engine
