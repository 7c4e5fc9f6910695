// What the picture shows of a part of the world.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/Camera.h"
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

}  // namespace sorvane
