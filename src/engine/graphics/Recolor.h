// Sprites made from others on the processor, since the painter has no shaders.
#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace engine {

Sprite WithPalette(const Sprite& sprite, const PaletteSwap& swap);

// These two are white, and are kept for as long as the world is.
const Sprite& SilhouetteOf(const Sprite& sprite);
/// The empty texels that touch the sprite's shape; it is one texel larger on every side.
const Sprite& OutlineOf(const Sprite& sprite);

}  // namespace engine
