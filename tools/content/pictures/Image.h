// Finished pixels, and their way into a PNG file.
#pragma once

#include "pictures/Canvas.h"

namespace content::pictures {

struct Image {
  Image(int width, int height, Rgba fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
  Image(const Canvas& canvas, const Palette& palette);

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Lays `other` over this image, in which it must fit.
  void Blend(const Image& other, int left, int top);
  Image Enlarged(int zoom) const;
  std::string Png() const;

  int width, height;
  std::vector<Rgba> pixels;
};

}  // namespace content::pictures
