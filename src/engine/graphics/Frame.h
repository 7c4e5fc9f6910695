// Draws the current world. Hosts call this; nothing that it does changes the course of the game.
#pragma once

#include <vector>

namespace engine {

class Painter;
class Renderer;

/// First the cameras with render textures, then those of the screen, then what lies in screen space.
void DrawFrame(Painter& painter);

/// The active and enabled renderers in screen space, in the order in which they are drawn over the cameras' pictures.
std::vector<Renderer*> ScreenSpaceRenderers();

}  // namespace engine
