// What the interface draws over a graphic, for checks that a text can be read where it stands.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;

/// Where the canvases draw over the graphic in the present frame, as they would draw it: each rectangle or picture
/// that is drawn after it, in pixels of the screen, y up, as far as its masks leave it.
std::vector<Rect> DrawnOver(const Graphic& graphic);

/// The graphic that the canvases draw last at that point of the screen, in pixels, y up, as pointers are: what is seen
/// there, as far as the interface goes. None where the canvases draw nothing.
const Graphic* DrawnOnTopAt(Vec2 point);

/// How many pixels of the screen the graphic covers in the present frame, as the canvases would draw it: each of its
/// rectangles and pictures, as far as its masks leave it. A ring that fills to a half covers half of its whole.
float AreaDrawnBy(const Graphic& graphic);

}  // namespace engine
