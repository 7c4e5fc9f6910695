// Shows a sprite in the world, with its pivot on the object's position.
#pragma once

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

enum class Material {
  Lit,
  /// Keeps its own colours whatever the ambient light: signs, screens, lit windows.
  Unlit,
  /// Adds to what is behind it: glows, beams, holograms.
  Additive,
  /// The sprite's shape in the renderer's colour alone.
  Flat,
};

struct Brush;
Brush BrushFor(Material material, Color color, const View& view);

enum class DrawMode { Simple, Tiled, Sliced };

/// New colours for a sprite's pixels, looked up by their red value. An entry without alpha changes nothing.
using PaletteSwap = std::array<Pixel, 256>;

/// Cuts the sprites on and below its object to a rectangle.
class SpriteMask : public Component {
 public:
  static void Describe(Type<SpriteMask>& type);

  /// Relative to the object.
  Rect area;
};

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  /// Where its pivot is drawn: its object's position, and `aside`.
  Vec2 DrawnAt() const { return Position() + aside; }
  /// What it covers of the world as it is drawn, rotation aside.
  Rect Bounds() const;
  /// Where the sprite shown now is lettered, in the world, as it is drawn: simple, sliced or tiled; turned, what the
  /// turned words cover.
  std::vector<Rect> Words() const;
  /// The enabled renderers, whatever they show.
  static const std::vector<Ref<SpriteRenderer>>& Live();
  void SetPaletteSwap(const PaletteSwap& swap);

  void Draw(Painter& painter, const View& view) override;
  bool MayShowIn(const Rect& area) const override;
  const Asset<Texture>* Picture() const override;
  void OnEnabled() override;
  void OnDisabled() override;

  Asset<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  Material material = Material::Lit;
  DrawMode drawMode = DrawMode::Simple;
  /// What a tiled or sliced sprite covers, in world units; an axis left at 0 keeps the sprite's own size.
  Vec2 size;
  /// The colour of a rim of one texel around a simple sprite.
  Color outline = kClear;
  /// Laid over the sprite's shape.
  Color highlight = kClear;
  /// How far from its object's position it is drawn, in the world, as when the interface that belongs to it makes
  /// way; whoever sets it sets it anew every frame.
  Vec2 aside;

 private:
  /// Relative to the pivot, with flips and the object's scale applied.
  Rect ScaledBounds(const Sprite& shown) const;
  const Sprite& Swapped();

  std::unique_ptr<PaletteSwap> paletteSwap_;
  /// The picture whose decoding it asked for, until it is drawn or put away.
  std::string decoding_;
  std::map<std::string, Sprite> swappedFrames_;
};

}  // namespace engine
