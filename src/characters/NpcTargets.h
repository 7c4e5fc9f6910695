// The places of a scene to which the story sends its characters.
#pragma once

#include "utility/Spline.h"

namespace sorvane {

/// The numbered points that `WalkTo(4)` and its like mean.
class NpcTargets : public Spline {};

/// Marks where characters wait out of sight.
class Backstage : public Component {};

}  // namespace sorvane
