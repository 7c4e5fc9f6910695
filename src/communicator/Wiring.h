// What the communicator's lists and grids share in linking their controls for keys and gamepads.
#pragma once

#include "Game.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace sorvane {

inline constexpr int kCardsInARow = 3;

/// Links up and down in the given order, from the last round to the first. A single control gets no links.
void WireRing(const std::vector<Ref<Selectable>>& topToBottom);

/// The control on that child; empty if there is no such child.
Ref<Selectable> ControlAt(const Object& parent, int index);

}  // namespace sorvane
