// From pictures to sprites, and from sprites to the atlas that the engine reads.
#pragma once

#include <span>

#include "pictures/Painter.h"

namespace content::pictures {

struct Frame {
  std::string name;
  Canvas canvas;
  Point pivot;
  std::vector<int> border = {};  ///< Left, top, right and bottom of a nine-slice sprite.
  std::vector<Lamp> lamps = {};
  /// Within the canvas.
  std::vector<Words> words = {};

  /// Drops the clear margins; the pivot keeps its place in the picture.
  void Trim();
  /// Keeps only what lies within the canvas of the words.
  void CutWords();
};

/// All frames of one `pic`.
struct Sprite {
  const Picture* picture;
  std::vector<Frame> frames;
  Variables parameters;
};

Sprite DrawSprite(const Library& library, const Picture& picture);

struct Atlas {
  std::string png;
  std::string json;
};

/// Frames with the same pixels share their place.
Atlas Pack(std::span<const Frame> frames, const Palette& palette);

}  // namespace content::pictures
