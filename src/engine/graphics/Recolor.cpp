/*
 * Builds sprites texel by texel: Derive runs a function over the source, widened by a margin, and
 * writes into a new texture. WithPalette does so on each call, while silhouettes and outlines are
 * made once and kept in the world's Shapes.
 */
#include "engine/graphics/Recolor.h"

#include "engine/core/World.h"

namespace engine {
namespace {

/// Reads one sprite's texels; beyond its edges they are clear.
class Texels {
 public:
  explicit Texels(const Sprite& sprite) : texture_(sprite.texture.Get()), rect_(sprite.rect) {}

  Pixel operator()(Vec2i at) const {
    const Vec2i inSheet = at + Vec2i(rect_.Min());
    return texture_ && rect_.Contains(inSheet) ? texture_->At(inSheet.x, inSheet.y) : Pixel{};
  }

 private:
  const Texture* texture_;
  Rect rect_;
};

template <class F>
Sprite Derive(const Sprite& sprite, int margin, F pixelAt) {
  const Vec2i size = Vec2i(sprite.Size()) + 2 * margin;
  const auto texture = std::make_shared<Texture>(size);
  const Texels texels(sprite);
  const auto pixels = texture->Edit();
  for (int y = 0; y < size.y; ++y) {
    // With a margin of 1, a 16 texel wide sprite becomes 18 wide, and the function sees x from -1
    // to 16.
    for (int x = 0; x < size.x; ++x) pixels[y * size.x + x] = pixelAt(texels, Vec2i(x, y) - margin);
  }
  Sprite derived = sprite;
  derived.texture = Asset<Texture>(texture);
  derived.rect = Rect::FromCorners({0, 0}, size);
  // Moves along with the margin, so that the derived sprite lines up with its source.
  derived.pivot += static_cast<float>(margin);
  return derived;
}

class Shapes {
 public:
  template <class F>
  const Sprite& Of(const Sprite& sprite, int margin, F alphaAt) {
    // Sheets are known by name, so that one that is released and loaded again finds its shapes.
    const std::string& name = sprite.texture.Name();
    // alphaAt is not part of the key; only the margin tells an outline from a silhouette, so
    // another kind of shape needs a margin of its own.
    const Key key{name, name.empty() ? sprite.texture->Id() : 0, sprite.rect.x, sprite.rect.y, margin};
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    // Map entries stay put as others are added, so the references handed out remain valid.
    return made_[key] = Derive(sprite, margin, [&](const Texels& texels, Vec2i at) {
             return Pixel{255, 255, 255, alphaAt(texels, at)};
           });
  }

 private:
  using Key = std::tuple<std::string, std::uint64_t, float, float, int>;
  std::map<Key, Sprite> made_;
};

}  // namespace

Sprite WithPalette(const Sprite& sprite, const PaletteSwap& swap) {
  return Derive(sprite, 0, [&](const Texels& texels, Vec2i at) {
    // The red channel is the index into the swap. A clear entry leaves the texel as it was.
    const Pixel own = texels(at), entry = swap[own.r];
    return entry.a == 0 ? own : Pixel{entry.r, entry.g, entry.b, own.a};
  });
}

const Sprite& SilhouetteOf(const Sprite& sprite) {
  return PerWorld<Shapes>().Of(sprite, 0, [](const Texels& texels, Vec2i at) { return texels(at).a; });
}

const Sprite& OutlineOf(const Sprite& sprite) {
  return PerWorld<Shapes>().Of(sprite, 1, [](const Texels& texels, Vec2i at) -> std::uint8_t {
    if (texels(at).a != 0) return 0;
    // Only the four direct neighbours count, so corners stay open. The strongest alpha wins.
    return std::max({texels(at + Vec2i(1, 0)).a, texels(at - Vec2i(1, 0)).a, texels(at + Vec2i(0, 1)).a,
                     texels(at - Vec2i(0, 1)).a});
  });
}

}  // namespace engine
