#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Recolor.h"

namespace engine {
namespace {

Rect Spanning(Vec2 corner, Vec2 opposite) {
  return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
}

struct LetteredRenderers {
  std::vector<Ref<SpriteRenderer>> renderers;
};

}  // namespace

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
  Vec2 factor = object.Scale() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  if (drawMode != DrawMode::Simple)
    factor *= Vec2(size.x > 0 ? size.x / own.width : 1, size.y > 0 ? size.y / own.height : 1);
  return Spanning(own.Min() * factor, own.Max() * factor);
}

Rect SpriteRenderer::Bounds() const {
  const Sprite* shown = sprite.Get();
  const Rect bounds = shown ? ScaledBounds(*shown) : Rect{};
  return Rect::FromCorners(bounds.Min() + Position(), bounds.Max() + Position());
}

std::vector<Rect> SpriteRenderer::Words() const {
  const Sprite* shown = sprite.Get();
  if (!shown || shown->words.empty() || drawMode != DrawMode::Simple || object.Rotation() != 0) return {};
  const Vec2 factor = object.Scale() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  std::vector<Rect> words;
  for (const Rect& each : shown->words) {
    const Vec2 corner = Vec2(each.x - shown->pivot.x, shown->pivot.y - each.y - each.height) / shown->pixelsPerUnit;
    const Vec2 opposite = corner + each.Size() / shown->pixelsPerUnit;
    const Rect scaled = Spanning(corner * factor, opposite * factor);
    words.push_back(Rect::FromCorners(scaled.Min() + Position(), scaled.Max() + Position()));
  }
  return words;
}

bool SpriteRenderer::MayShowIn(const Rect& area) const {
  if (!sprite.Get() || color.a <= 0) return false;
  if (object.Rotation() == 0) return Bounds().Overlaps(area);
  const Rect bounds = ScaledBounds(*sprite);
  const float reach = glm::length(glm::max(-bounds.Min(), bounds.Max()));
  return Rect::Around(Position(), Vec2(2 * reach)).Overlaps(area);
}

const Asset<Texture>* SpriteRenderer::Picture() const {
  const Sprite* shown = sprite.Get();
  return shown ? &shown->texture : nullptr;
}

std::vector<Ref<SpriteRenderer>> SpriteRenderer::Lettered() {
  auto& all = PerWorld<LetteredRenderers>().renderers;
  std::erase_if(all, [](const Ref<SpriteRenderer>& each) { return !each || !each->IsActiveAndEnabled(); });
  return all;
}

void SpriteRenderer::OnEnabled() {
  auto& lettered = PerWorld<LetteredRenderers>().renderers;
  if (const Sprite* shown = sprite.Get();
      shown && !shown->words.empty() && std::ranges::find(lettered, Ref<SpriteRenderer>(this)) == lettered.end()) {
    lettered.emplace_back(this);
  }
  // A scene's pictures are decoded while the rest of it is being built.
  if (!Texture::DecodesAhead()) return;
  if (const Asset<Texture>* picture = Picture(); picture && !picture->IsLoaded()) {
    decoding_ = picture->Name();
    Texture::StartDecoding(decoding_);
  }
}

void SpriteRenderer::OnDisabled() {
  // Put away before it was drawn, as a scene's conditions do with what is not for this scene.
  if (decoding_.empty()) return;
  if (const Asset<Texture>* picture = Picture(); picture && !picture->IsLoaded()) Texture::CancelDecoding(decoding_);
  decoding_.clear();
}

void SpriteRenderer::SetPaletteSwap(const PaletteSwap& swap) {
  paletteSwap_ = std::make_unique<PaletteSwap>(swap);
  swappedFrames_.clear();
}

const Sprite& SpriteRenderer::Swapped() {
  if (!paletteSwap_) return *sprite;
  const auto [entry, isNew] = swappedFrames_.try_emplace(sprite.Name());
  if (isNew) entry->second = WithPalette(*sprite, *paletteSwap_);
  return entry->second;
}

void SpriteRenderer::Draw(Painter& painter, const View& view) {
  if (!sprite.Get()) return;
  std::optional<Painter::ClipScope> clip;
  if (const auto mask = object.GetInParents<SpriteMask>(); mask && mask->IsEnabled()) {
    clip.emplace(painter, view.ToPixels(Spanning(mask->object.ToWorld(mask->area.Min()),
                                                 mask->object.ToWorld(mask->area.Max()))));
  }

  const Vec2 scale = object.Scale();
  // The corner is snapped, not the pivot, which may lie in the middle of a texel.
  const Vec2 corner = ScaledBounds(*sprite).Min();
  const Vec2 pivot = view.Snapped(Position() + corner) - corner;
  const auto paint = [&](const Sprite& shown, Brush brush) {
    brush.flipX = flipX != (scale.x < 0);
    brush.flipY = flipY != (scale.y < 0);
    brush.rotation = object.Rotation();
    const Rect bounds = ScaledBounds(shown);
    const Rect destination =
        view.ToPixels(Rect::Around(pivot + Rotated(bounds.Centre(), brush.rotation), bounds.Size()));
    const Vec2 texel = glm::abs(scale) * view.scale / shown.pixelsPerUnit;
    switch (drawMode) {
      case DrawMode::Simple: painter.Draw(shown, destination, brush); break;
      case DrawMode::Tiled: painter.DrawTiled(shown, destination, texel, brush); break;
      case DrawMode::Sliced: painter.DrawSliced(shown, destination, texel.x, brush); break;
    }
  };

  if (outline.a > 0 && drawMode == DrawMode::Simple) paint(OutlineOf(*sprite), {outline});
  paint(material == Material::Flat ? SilhouetteOf(*sprite) : Swapped(), BrushFor(material, color, view));
  if (highlight.a > 0) paint(SilhouetteOf(*sprite), {highlight});
}

}  // namespace engine
