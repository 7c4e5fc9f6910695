// Tweens: a value travels through a chain of targets, each leg with its own easing, pace and delay.
//
//   co_await Interpolation1().LerpWithDuration(0, 2).Apply(alpha, [this](float value) { alpha = value; });
#pragma once

#include "Game.h"

namespace sorvane {

enum class InterpolationMode { Lerp, SineLerp, CosineLerp, SmootherStep, Quadratic, SquareRoot };

/// Whether a leg's pace is in units per second or in seconds.
enum class InterpolationConstraint { Speed, Duration };

/// The eased progress, from 0 to 1, of a raw progress that may exceed 1.
float Ease(InterpolationMode mode, float t);

template <class T>
class Interpolation {
 public:
  static constexpr float DefaultTargetDistance = 0.025f;

  struct Leg {
    T To;
    InterpolationMode mode;
    InterpolationConstraint ConstraintType;
    float ConstraintValue;
    float delayAtStart;
  };

  /// `unscaled` holds for the first leg; later ones always run in game time.
  explicit Interpolation(bool unscaled = false) : Interpolation(DefaultTargetDistance, unscaled) {}
  /// A leg stops stepping this near to its target and then reports the target itself.
  Interpolation(float targetDistanceFromDestination, bool unscaled)
      : targetDistance(targetDistanceFromDestination), unscaled(unscaled) {}

  /// Each appends a leg.
  Interpolation& Setup(T to, InterpolationMode mode, InterpolationConstraint constraint, float constraintValue,
                       float delayAtStart = 0);
  Interpolation& LerpWithSpeed(T to, float speed, float delay = 0);
  Interpolation& LerpWithDuration(T to, float duration, float delay = 0);

  /// The routine that runs the chain from that value. It has its own copy of the legs, so the tween may be a temporary.
  Routine Apply(T moveThis, std::function<void(T)> stepCallback);

  /// How long the first leg takes from that value.
  float CalculateDuration(T moveThis) const;
  /// How many legs have finished since Apply.
  int CurrentChainStep() const { return *finishedLegs_; }
  const std::vector<Leg>& Legs() const { return legs_; }

 private:
  static Routine Run(Interpolation tween, T currentValue, std::function<void(T)> stepCallback);

  float targetDistance;
  bool unscaled;
  std::vector<Leg> legs_;
  std::shared_ptr<int> finishedLegs_ = std::make_shared<int>(0);
};

extern template class Interpolation<float>;
extern template class Interpolation<Vec2>;

using Interpolation1 = Interpolation<float>;
using Interpolation2 = Interpolation<Vec2>;

}  // namespace sorvane
