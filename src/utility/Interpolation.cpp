/*
 * Runs a value through a chain of legs, one after another, reporting it to a callback each frame.
 * Setup and its two shorthands append legs; Apply resets the count of finished legs and starts Run
 * on a copy of the tween. The copy shares that counter with the original, which can therefore
 * report progress while the routine runs.
 */
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

// Halfway, at 0.5, Quadratic gives 0.25, SmootherStep 0.5 and SquareRoot about 0.71.
float UnclampedEase(InterpolationMode mode, float t) {
  switch (mode) {
    case InterpolationMode::Lerp: return t;
    case InterpolationMode::SineLerp: return std::sin(t * kPi * 0.5f);
    case InterpolationMode::CosineLerp: return 1 - std::cos(t * kPi * 0.5f);
    case InterpolationMode::SmootherStep: return t * t * t * ((6 * t - 15) * t + 10);
    case InterpolationMode::Quadratic: return t * t;
    case InterpolationMode::SquareRoot: return std::sqrt(t);
  }
  throw std::out_of_range("Missing switch case: " + EnumName(mode));
}

/// The seconds that a leg of that length takes.
float DurationOf(InterpolationConstraint constraint, float value, float distance) {
  switch (constraint) {
    // 6 units at a speed of 3 take 2 seconds, so the value must not be zero.
    case InterpolationConstraint::Speed: return distance / value;
    case InterpolationConstraint::Duration: return value;
  }
  throw std::logic_error("Unknown constraint type: " + EnumName(constraint));
}

}  // namespace

float Ease(InterpolationMode mode, float t) { return Clamp01(UnclampedEase(mode, t)); }

template <class T>
Interpolation<T>& Interpolation<T>::Setup(T to, InterpolationMode mode, InterpolationConstraint constraint,
                                          float constraintValue, float delayAtStart) {
  legs_.push_back({to, mode, constraint, constraintValue, delayAtStart});
  return *this;
}

template <class T>
Interpolation<T>& Interpolation<T>::LerpWithSpeed(T to, float speed, float delay) {
  return Setup(to, InterpolationMode::Lerp, InterpolationConstraint::Speed, speed, delay);
}

template <class T>
Interpolation<T>& Interpolation<T>::LerpWithDuration(T to, float duration, float delay) {
  return Setup(to, InterpolationMode::Lerp, InterpolationConstraint::Duration, duration, delay);
}

template <class T>
float Interpolation<T>::CalculateDuration(T moveThis) const {
  // Throws if no leg has been added. The leg's delay is not counted.
  const Leg& leg = legs_.at(0);
  return DurationOf(leg.ConstraintType, leg.ConstraintValue, Distance(moveThis, leg.To));
}

template <class T>
Routine Interpolation<T>::Apply(T moveThis, std::function<void(T)> stepCallback) {
  *finishedLegs_ = 0;
  // An empty callback is replaced by one that does nothing, so Run can call it unchecked.
  return Run(*this, moveThis, stepCallback ? std::move(stepCallback) : [](T) {});
}

template <class T>
Routine Interpolation<T>::Run(Interpolation tween, T currentValue, std::function<void(T)> stepCallback) {
  for (const Leg& leg : tween.legs_) {
    // Yields the flag for the first leg and false for those after it, for the delay and the steps
    // alike.
    const bool unscaled = std::exchange(tween.unscaled, false);
    if (leg.delayAtStart > 0 && unscaled) co_await RealSeconds(leg.delayAtStart);
    if (leg.delayAtStart > 0 && !unscaled) co_await Seconds(leg.delayAtStart);

    const T from = currentValue;
    const float duration = DurationOf(leg.ConstraintType, leg.ConstraintValue, Distance(from, leg.To));
    // A linear leg from 0 to 1 over 2 seconds, with a tolerance of 0.025, stops stepping at about
    // 1.95 seconds. A leg that begins within the tolerance takes no step, and its target is still
    // reported below.
    for (float elapsed = 0; Distance(currentValue, leg.To) > tween.targetDistance;) {
      elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
      // Past its time a leg is at its target: a sine would swing back, and might never come near enough again.
      currentValue = elapsed >= duration ? leg.To : Lerp(from, leg.To, Ease(leg.mode, elapsed / duration));
      stepCallback(currentValue);
      co_await NextFrame();
    }
    stepCallback(leg.To);
    ++*tween.finishedLegs_;
  }
}

// The member templates are defined in this file, so another value type needs its own instantiation
// here.
template class Interpolation<float>;
template class Interpolation<Vec2>;

}  // namespace sorvane
