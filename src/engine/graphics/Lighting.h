// Lights one camera's picture. Lit renderers are drawn in the ambient colour, which costs nothing and leaves unlit ones
// bright at any depth; a coarse map of how much brighter the point lights make each spot is then multiplied over it.
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Light2D;

/// How far the global lights go beyond white: 0 up to white, 1 at three times white. Lit renderers cannot be drawn
/// brighter than their colours, so whoever shows such a light lays this much white over the picture, over the unlit
/// renderers too and over whatever else the blinding light should wash out.
float Overexposure();

class Lighting {
 public:
  /// Collects the lights that reach the view, and answers with the colour in which to draw what is lit.
  Color Gather(const View& view);
  /// Darkens what has been drawn so far by nearly as much as Apply will brighten it: no lamp reaches the skyline.
  void Shield(Painter& painter, const View& view);
  void Apply(Painter& painter, const View& view);

  /// Lights tell it while they are enabled, so that none is looked for in a frame.
  void Add(const Light2D& light);
  void Remove(const Light2D& light);
  /// The sum of the global lights; white without any.
  Color GlobalLight() const;

 private:
  /// The cells of the map: squares fixed in the world, so that light does not swim as the camera moves.
  struct Grid {
    Vec2 CentreOf(int x, int y) const { return area.Min() + (Vec2(x, y) + 0.5f) * cell; }

    Rect area;
    Vec2i size;
    float cell;
  };

  std::optional<Grid> GridFor(const View& view) const;
  void AddLight(const Light2D& light, const Grid& grid);
  void AddVignette(const View& view, const Grid& grid);
  /// Multiplies the picture, so many times, by what `factorOf` makes of each cell's gain.
  template <class F>
  void Multiply(Painter& painter, const View& view, std::optional<Texture>& map, int times, F factorOf);

  /// By age.
  std::vector<const Light2D*> enabled_;
  std::vector<const Light2D*> lights_;
  Color ambient_;
  float vignette_ = 0;
  std::optional<Grid> grid_;
  /// For each cell, from the bottom left.
  std::vector<Color> gains_;
  std::optional<Texture> shieldMap_, lightMap_;
};

}  // namespace engine
