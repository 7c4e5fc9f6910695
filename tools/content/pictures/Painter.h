// Runs the commands of a picture.
#pragma once

#include <string>
#include <vector>

#include "pictures/Library.h"

namespace content::pictures {

/// A pool of light that a picture casts in the scene.
struct Lamp {
  Point at;
  int radius;
  Pixel colour;
  double strength;
};

/// The red, green and blue that lamps add to a pixel, as the engine reckons it.
std::array<double, 3> LightAt(Point pixel, const std::vector<Lamp>& lamps, const Palette& palette);

/// Where a picture carries words: the bounds of one `text` or `label`, in its pixels.
struct Words {
  int left = 0, top = 0, width = 0, height = 0;

  /// As it lies in a canvas of that size after a flip and then `quarters` turns clockwise.
  Words Moved(int canvasWidth, int canvasHeight, bool flip, int quarters) const;
  bool operator==(const Words&) const = default;
};

struct Drawing {
  Canvas canvas;
  std::vector<Lamp> lamps;
  std::vector<Words> words;
  Variables parameters;  ///< As they stood before the first command.
};

/// Draws one frame. `arguments` replace the picture's own parameters; `w`, `h`, `f` and `seed` are always allowed.
Drawing Draw(const Library& library, const Picture& picture, const Variables& arguments = {},
             const Variables* shared = nullptr);

}  // namespace content::pictures
