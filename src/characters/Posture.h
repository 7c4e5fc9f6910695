// How a character's body rests. It decides which idle variations play and whether the player can be stopped.
#pragma once

namespace sorvane {

enum class Posture { Upright, Sitting, Lying };

}  // namespace sorvane
