// A vehicle's way across the picture.
#pragma once

#include "Game.h"

namespace sorvane {

struct Crossing {
  /// Moves the vehicle on by one frame. True once it has reached the far side.
  bool Advance(Object& vehicle) const {
    const float direction = BLeftToRight ? 1 : -1;
    vehicle.Translate({direction * FSpeed * Time::Delta(), 0});
    return (vehicle.Position().x - FDespawnPosition) * direction >= 0;
  }

  bool BLeftToRight = false;
  float FSpeed = 0;
  float FDespawnPosition = 0;
};

}  // namespace sorvane
