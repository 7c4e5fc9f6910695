// How a pan or a zoom gets to its target.
#pragma once

#include "Game.h"
#include "utility/Interpolation.h"

namespace sorvane {

struct TaskPace {
  template <class T>
  Interpolation<T> TweenTo(T target) const {
    return Interpolation<T>().Setup(target, mode, constraint, constraintValue);
  }

  template <class T>
  std::string Description(std::string_view move, const T& target) const {
    return fmt::format("{} ({}) to {} with {} of {}", move, mode, target, constraint, constraintValue);
  }

  InterpolationMode mode;
  InterpolationConstraint constraint;
  float constraintValue;
  bool allowPrematureTermination;
};

/// A tween ends as soon as it is near its target. This waits out the rest of a duration that began at that time.
inline Routine WaitOutRest(TaskPace pace, float startTime) {
  if (pace.constraint != InterpolationConstraint::Duration || pace.allowPrematureTermination) co_return;
  const float remaining = pace.constraintValue - (Time::Now() - startTime);
  if (remaining > 0) co_await Seconds(remaining);
}

}  // namespace sorvane
