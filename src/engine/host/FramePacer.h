// Decides how many fixed steps the time since the last drawing is worth.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

class FramePacer {
 public:
  /// A longer stall is lost rather than caught up.
  static constexpr double kMostSecondsToCatchUp = 0.1;

  int StepsFor(double elapsedSeconds) {
    owed_ = std::min(owed_ + elapsedSeconds * kFramesPerSecond, kMostSecondsToCatchUp * kFramesPerSecond);
    // On a 60 Hz display the debt hovers about a whole step. Keeping to one step a drawing for as long as that is
    // nearly right stops the timer's jitter from turning into pairs of no step and two.
    const int steps = std::abs(owed_ - 1) < kSlack ? 1 : static_cast<int>(std::max(0.0, std::round(owed_)));
    owed_ -= steps;
    return steps;
  }

 private:
  static constexpr double kSlack = 0.75;

  double owed_ = 0;
};

}  // namespace engine
