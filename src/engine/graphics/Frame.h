// Draws the current world. Hosts call this; nothing that it does changes the course of the game.
#pragma once

namespace engine {

class Painter;

/// First the cameras with render textures, then those of the screen, then what lies in screen space.
void DrawFrame(Painter& painter);

}  // namespace engine
