/*
 * Moves a character to a destination at a given speed through a routine, of which the member move
 * keeps the handle. Each new move stops the one before it, turns the sprite and only then sets
 * off. IsMoving rests on that handle and on continuesAfterMove, which bridges the gap between the
 * legs of a route.
 */
#include "characters/CharacterMovement.h"

#include "characters/CharacterOrientation.h"
#include "utility/Interpolation.h"

namespace sorvane {

void CharacterMovement::Describe(Type<CharacterMovement>& type) {
  type.Field("characterOrientation", &CharacterMovement::characterOrientation);
}

AwaitableRoutine CharacterMovement::MoveTo(Vec2 destination, float speed, OrientationPolicy orientationPolicy,
                                           std::function<void()> onArrival) {
  // This comes before Stop, so a refused move leaves the state of an earlier one untouched.
  if (!IsEnabled() || !object.IsActive()) {
    if (onArrival) onArrival();
    return AwaitableRoutine::NoOp;
  }
  Stop();
  Turn(destination.x, orientationPolicy);
  // Kept apart from the member, which a move that arrives at once has cleared again.
  const AwaitableRoutine started(this, Travel(destination, speed, std::move(onArrival)));
  // Stored before the start, because the move may arrive within Start, and onArrival may then call
  // Stop or begin another move. Storing it afterwards would overwrite what that call left here.
  move = started;
  started.Start();
  return started;
}

void CharacterMovement::Turn(float destinationX, OrientationPolicy orientationPolicy) {
  const float x = object.LocalPosition().x;
  if (orientationPolicy == OrientationPolicy::LeaveUnchanged || destinationX == x) return;
  // Look takes true for left. For a destination on the left, TurnTowardsDestination gives true ==
  // true and looks left, while MoveBackwards gives true == false and looks right.
  characterOrientation->Look((destinationX < x) == (orientationPolicy == OrientationPolicy::TurnTowardsDestination));
}

Routine CharacterMovement::Travel(Vec2 destination, float speed, std::function<void()> onArrival) {
  const auto place = [this](Vec2 position) { object.SetLocalPosition(position); };
  co_await Interpolation2().LerpWithSpeed(destination, speed).Apply(object.LocalPosition(), place);
  // While this is set, Stop leaves continuesAfterMove alone, so a route survives an onArrival that
  // begins the next leg.
  arriving = true;
  if (onArrival) onArrival();
  arriving = false;
}

void CharacterMovement::Stop() {
  if (!arriving) continuesAfterMove = false;
  StopAllRoutines();
  // The handle of a stopped move never finishes, so keeping it would make IsOnStagedMove report a
  // move for good.
  move = AwaitableRoutine::NoOp;
}

void CharacterMovement::OnDisabled() {
  if (!object.IsActive()) Stop();
}

Routine CharacterMovement::WaitForMovement() {
  while (IsMoving()) co_await NextFrame();
}

}  // namespace sorvane
