// What the picture shows of a part of the world.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"

namespace sorvane {

/// The picture's pixels within a part of the world, row by row; none of what lies off the screen.
inline std::vector<Pixel> PixelsWithin(const Texture& picture, const Rect& world) {
  std::vector<Pixel> pixels;
  const auto onScreen = WorldOnScreen::Now();
  if (!onScreen) return pixels;
  const Rect area = (*onScreen)(world);
  // The screen counts upwards, the picture's rows downwards.
  const int left = std::max(0, static_cast<int>(std::floor(area.x)));
  const int right = std::min(picture.Size().x, static_cast<int>(std::ceil(area.x + area.width)));
  const int top = std::max(0, picture.Size().y - static_cast<int>(std::ceil(area.y + area.height)));
  const int bottom = std::min(picture.Size().y, picture.Size().y - static_cast<int>(std::floor(area.y)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels.push_back(picture.At(x, y));
  }
  return pixels;
}

inline int Differing(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
  return differing;
}

/// Where a sprite's pixels show across it, from the left to the right, in world units from its pivot; none for one
/// that shows nothing.
inline std::optional<std::pair<float, float>> ShownAcross(const Sprite& sprite) {
  const Texture& texture = *sprite.texture;
  const int left = static_cast<int>(sprite.rect.x), top = static_cast<int>(sprite.rect.y);
  const int width = static_cast<int>(sprite.rect.width), height = static_cast<int>(sprite.rect.height);
  int first = -1, last = -1;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (texture.At(left + x, top + y).a == 0) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  if (first < 0) return std::nullopt;
  return std::pair((first - sprite.pivot.x) / sprite.pixelsPerUnit, (last + 1 - sprite.pivot.x) / sprite.pixelsPerUnit);
}

/// Where a sprite renderer's pixels show across the world, from its left to its right, as it is drawn now; none for
/// one drawn tiled or sliced, or for one that shows nothing.
inline std::optional<std::pair<float, float>> DrawnAcross(const SpriteRenderer& renderer) {
  const Sprite* shown = renderer.sprite.Get();
  if (!shown || renderer.drawMode != DrawMode::Simple) return std::nullopt;
  const auto across = ShownAcross(*shown);
  if (!across) return std::nullopt;
  const float scale = std::abs(renderer.object.Scale().x), at = renderer.DrawnAt().x;
  if (renderer.flipX) return std::pair(at - across->second * scale, at - across->first * scale);
  return std::pair(at + across->first * scale, at + across->second * scale);
}

}  // namespace sorvane
