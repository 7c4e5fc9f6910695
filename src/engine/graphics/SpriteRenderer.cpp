/*
 * Draws a sprite in the world, plain, tiled or sliced, and works out the ground that it covers.
 * ScaledBounds is the common base: Bounds, MayShowIn and Draw start from it, so a change there
 * moves both the picture and the tests for whether it shows. Words works out for itself where
 * lettering lands in each draw mode, and has to be kept in step with Draw. Enabling puts a
 * renderer on the world's list and may start decoding its picture; disabling takes it off and
 * withdraws a decoding not yet used.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Recolor.h"

namespace engine {
namespace {

/// The enabled renderers, of which those whose sprite is lettered now are asked for.
struct ShownRenderers {
  std::vector<Ref<SpriteRenderer>> renderers;
};

/// Where a coordinate of a sliced sprite, in its pixels from one edge, lies on the drawn span, in world units from its
/// start: the borders keep their size and the middle stretches, as the painter slices it.
float Sliced(float texel, float length, float firstBorder, float secondBorder, float perTexel, float span) {
  // Borders too large for the span shrink together until they just fill it. With borders of 4 and
  // 4 texels at 1/16 unit each, a span of 0.25 gives a fit of 0.5, and nothing is left for the
  // middle.
  const float fit =
      (firstBorder + secondBorder) * perTexel > span ? span / ((firstBorder + secondBorder) * perTexel) : 1;
  const float first = firstBorder * perTexel * fit, second = secondBorder * perTexel * fit;
  if (texel <= firstBorder) return texel * perTexel * fit;
  if (texel >= length - secondBorder) return span - (length - texel) * perTexel * fit;
  // Cannot be zero here, as the texel lies strictly between the borders. For a length of 16,
  // borders of 4, 1/16 unit per texel and a span of 2, texel 8 lands at 0.25 + 4/8 * 1.5 = 1.
  const float middle = length - firstBorder - secondBorder;
  return first + (texel - firstBorder) / middle * (span - first - second);
}

}  // namespace

// Only Lit takes the ambient light; Flat keeps the plain colour like Unlit, its shape being chosen
// in Draw.
Brush BrushFor(Material material, Color color, const View& view) {
  return {.color = material == Material::Lit ? color * view.ambient : color,
          .blend = material == Material::Additive ? Blend::Add : Blend::Alpha};
}

void SpriteMask::Describe(Type<SpriteMask>& type) { type.Field("area", &SpriteMask::area); }

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>();
  type.Field("sprite", &SpriteRenderer::sprite);
  type.Field("color", &SpriteRenderer::color);
  type.Field("flipX", &SpriteRenderer::flipX);
  type.Field("flipY", &SpriteRenderer::flipY);
  type.Field("material", &SpriteRenderer::material);
  type.Field("drawMode", &SpriteRenderer::drawMode);
  type.Field("size", &SpriteRenderer::size);
  type.Field("outline", &SpriteRenderer::outline);
  type.Field("highlight", &SpriteRenderer::highlight);
}

Rect SpriteRenderer::ScaledBounds(const Sprite& shown) const {
  const Rect own = shown.Bounds();
  // A negative factor mirrors about the pivot, so bounds from -0.25 to 0.75 become -0.75 to 0.25;
  // Spanning then puts the corners back in order.
  Vec2 factor = object.Scale() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  // The size replaces the sprite's own extent before the object's scale applies: a size of 3 on an
  // object scaled by 2 covers 6 units. A simple sprite ignores it.
  if (drawMode != DrawMode::Simple)
    factor *= Vec2(size.x > 0 ? size.x / own.width : 1, size.y > 0 ? size.y / own.height : 1);
  return Rect::Spanning(own.Min() * factor, own.Max() * factor);
}

Rect SpriteRenderer::Bounds() const {
  const Sprite* shown = sprite.Get();
  // Without a sprite this is an empty rectangle at the place where the pivot would be drawn.
  const Rect bounds = shown ? ScaledBounds(*shown) : Rect{};
  return Rect::FromCorners(bounds.Min() + DrawnAt(), bounds.Max() + DrawnAt());
}

std::vector<Rect> SpriteRenderer::Words() const {
  const Sprite* shown = sprite.Get();
  if (!shown || shown->words.empty()) return {};
  const Rect drawn = Bounds();
  const float perTexel = std::abs(object.Scale().x) / shown->pixelsPerUnit;
  std::vector<Rect> words;
  // Each rectangle in the sprite's pixels from its top left corner.
  const auto add = [&](const Rect& area) {
    if (const float angle = object.Rotation(); angle != 0) {
      // Turned about the object's position, as drawn; what it covers then is the rectangle around its corners.
      Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
        const Vec2 turned = DrawnAt() + Rotated(corner - DrawnAt(), angle);
        low = glm::min(low, turned);
        high = glm::max(high, turned);
      }
      words.push_back(Rect::FromCorners(low, high));
    } else if (area.width > 0 && area.height > 0) {
      words.push_back(area);
    }
  };
  switch (drawMode) {
    case DrawMode::Simple: {
      const Vec2 factor = object.Scale() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
      for (const Rect& each : shown->words) {
        // Gives the lower left corner, y up: with the pivot at (8, 16), a word at (2, 3) of 10 by
        // 4 pixels runs from (-6, 9) to (4, 13) before the division by pixelsPerUnit.
        const Vec2 corner = Vec2(each.x - shown->pivot.x, shown->pivot.y - each.y - each.height) / shown->pixelsPerUnit;
        const Vec2 opposite = corner + each.Size() / shown->pixelsPerUnit;
        const Rect scaled = Rect::Spanning(corner * factor, opposite * factor);
        add(Rect::FromCorners(scaled.Min() + DrawnAt(), scaled.Max() + DrawnAt()));
      }
      break;
    }
    case DrawMode::Sliced: {
      // Neither flipped nor turned, and the borders at the horizontal scale both ways.
      const auto [left, top, right, bottom] = shown->border;
      const Vec2 size = shown->Size();
      for (const Rect& each : shown->words) {
        const auto x = [&](float texel) { return drawn.x + Sliced(texel, size.x, left, right, perTexel, drawn.width); };
        // From the bottom, where the world's y begins.
        const auto y = [&](float texel) {
          return drawn.y + Sliced(size.y - texel, size.y, bottom, top, perTexel, drawn.height);
        };
        // The word's top edge has the smaller y in the sprite but the larger in the world, hence
        // Spanning, which does not mind the order of its corners.
        add(Rect::Spanning({x(each.x), y(each.y)}, {x(each.Max().x), y(each.Max().y)}));
      }
      break;
    }
    case DrawMode::Tiled: {
      // Repeated from the bottom left corner, the last tiles cut off at the right and the top.
      const Vec2 tile = shown->Size() * Vec2(perTexel, std::abs(object.Scale().y) / shown->pixelsPerUnit);
      // An object scaled to nothing has tiles without extent, and the division below would fail.
      if (tile.x <= 0 || tile.y <= 0) break;
      // A flip and a negative scale cancel each other, as they do in Draw.
      const bool mirrorX = flipX != (object.Scale().x < 0), mirrorY = flipY != (object.Scale().y < 0);
      const Vec2i tiles = glm::ceil(drawn.Size() / tile);
      for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
          const Vec2 corner = drawn.Min() + Vec2(column, row) * tile;
          for (const Rect& each : shown->words) {
            // Mirrored, a word from 2 to 6 in a tile 16 wide starts at 16 - 6 = 10.
            const float fromLeft = mirrorX ? shown->Size().x - each.Max().x : each.x;
            const float fromBottom = mirrorY ? each.y : shown->Size().y - each.Max().y;
            const Vec2 low = corner + Vec2(fromLeft, fromBottom) * tile / shown->Size();
            // Cuts a word at the drawn edge. One that starts beyond the edge ends up with high
            // below low, and the next line drops it.
            const Vec2 high = glm::min(low + each.Size() * tile / shown->Size(), drawn.Max());
            if (high.x > low.x && high.y > low.y) add(Rect::FromCorners(low, high));
          }
        }
      }
      break;
    }
  }
  return words;
}

bool SpriteRenderer::MayShowIn(const Rect& area) const {
  if (!sprite.Get() || color.a <= 0) return false;
  if (object.Rotation() == 0) return Bounds().Overlaps(area);
  const Rect bounds = ScaledBounds(*sprite);
  // The farthest that any corner can lie from the pivot, so the square around it holds the sprite
  // at every angle. Bounds from (-3, 0) to (1, 4) give a reach of 5 and a square of 10. It may let
  // through a sprite that misses the area, but not leave out one that touches it.
  const float reach = glm::length(glm::max(-bounds.Min(), bounds.Max()));
  return Rect::Around(DrawnAt(), Vec2(2 * reach)).Overlaps(area);
}

const Asset<Texture>* SpriteRenderer::Picture() const {
  const Sprite* shown = sprite.Get();
  return shown ? &shown->texture : nullptr;
}

const std::vector<Ref<SpriteRenderer>>& SpriteRenderer::Live() {
  auto& all = PerWorld<ShownRenderers>().renderers;
  // Drops renderers that have gone or are no longer active before the list is handed out. The
  // caller gets the list itself, which OnEnabled and OnDisabled change, so renderers must not be
  // switched on or off while it is walked.
  std::erase_if(all, [](const Ref<SpriteRenderer>& each) { return !each || !each->IsActiveAndEnabled(); });
  return all;
}

void SpriteRenderer::OnEnabled() {
  auto& all = PerWorld<ShownRenderers>().renderers;
  if (std::ranges::find(all, Ref<SpriteRenderer>(this)) == all.end()) all.emplace_back(this);
  // A scene's pictures are decoded while the rest of it is being built.
  if (!Texture::DecodesAhead()) return;
  if (const Asset<Texture>* picture = Picture(); picture && !picture->IsLoaded()) {
    // The name is kept so that OnDisabled can withdraw this very request, which Decodes counts.
    decoding_ = picture->Name();
    Texture::StartDecoding(decoding_);
  }
}

void SpriteRenderer::OnDisabled() {
  std::erase(PerWorld<ShownRenderers>().renderers, Ref<SpriteRenderer>(this));
  // Put away before it was drawn, as a scene's conditions do with what is not for this scene.
  if (decoding_.empty()) return;
  if (const Asset<Texture>* picture = Picture(); picture && !picture->IsLoaded()) Texture::CancelDecoding(decoding_);
  decoding_.clear();
}

void SpriteRenderer::SetPaletteSwap(const PaletteSwap& swap) {
  paletteSwap_ = std::make_unique<PaletteSwap>(swap);
  // These frames were made with the palette before.
  swappedFrames_.clear();
}

const Sprite& SpriteRenderer::Swapped() {
  if (!paletteSwap_) return *sprite;
  // Recolouring goes over a picture's pixels, so it is done once for each sprite name. The
  // reference returned lasts until SetPaletteSwap empties the map.
  const auto [entry, isNew] = swappedFrames_.try_emplace(sprite.Name());
  if (isNew) entry->second = WithPalette(*sprite, *paletteSwap_);
  return entry->second;
}

void SpriteRenderer::Draw(Painter& painter, const View& view) {
  if (!sprite.Get()) return;
  // Declared outside the condition so that the clip holds for every paint below, outline and
  // highlight included.
  std::optional<Painter::ClipScope> clip;
  if (const auto mask = object.GetInParents<SpriteMask>(); mask && mask->IsEnabled()) {
    clip.emplace(painter, view.ToPixels(Rect::Spanning(mask->object.ToWorld(mask->area.Min()),
                                                       mask->object.ToWorld(mask->area.Max()))));
  }

  const Vec2 scale = object.Scale();
  // The corner is snapped, not the pivot, which may lie in the middle of a texel.
  const Vec2 corner = ScaledBounds(*sprite).Min();
  // Moves the pivot by as much as snapping moved the corner: with the pivot at 1.03 and the corner
  // at -0.5 from it, a corner snapped from 0.53 to 0.5 puts the pivot at 1. The outline and
  // highlight share this pivot and so stay aligned with the sprite.
  const Vec2 pivot = view.Snapped(DrawnAt() + corner) - corner;
  const auto paint = [&](const Sprite& shown, Brush brush) {
    brush.flipX = flipX != (scale.x < 0);
    brush.flipY = flipY != (scale.y < 0);
    brush.rotation = object.Rotation();
    // Taken from the picture being painted, not from the sprite, as an outline may have a
    // rectangle and pivot of its own.
    const Rect bounds = ScaledBounds(shown);
    const Rect destination =
        view.ToPixels(Rect::Around(pivot + Rotated(bounds.Centre(), brush.rotation), bounds.Size()));
    // Screen pixels per texel: a scale of 1 at 48 pixels per unit and 16 texels per unit gives 3.
    // Slicing takes the horizontal value for both directions, as Words does.
    const Vec2 texel = glm::abs(scale) * view.scale / shown.pixelsPerUnit;
    switch (drawMode) {
      case DrawMode::Simple: painter.Draw(shown, destination, brush); break;
      case DrawMode::Tiled: painter.DrawTiled(shown, destination, texel, brush); break;
      case DrawMode::Sliced: painter.DrawSliced(shown, destination, texel.x, brush); break;
    }
  };

  // Painted first, so that the sprite covers all but the rim; the highlight goes on last, over
  // both.
  if (outline.a > 0 && drawMode == DrawMode::Simple) paint(OutlineOf(*sprite), {outline});
  paint(material == Material::Flat ? SilhouetteOf(*sprite) : Swapped(), BrushFor(material, color, view));
  if (highlight.a > 0) paint(SilhouetteOf(*sprite), {highlight});
}

}  // namespace engine
