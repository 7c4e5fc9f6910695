// Marks a screen on which nothing that matters moves, such as a menu. While one is active and nobody touches anything,
// a host without a graphics card draws only a few frames a second.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class StillScreen : public Component {};

}  // namespace engine
