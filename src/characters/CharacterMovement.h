// Moves a character in a straight line, through whatever is in the way.
#pragma once

#include "utility/AwaitableRoutine.h"

namespace sorvane {

class CharacterOrientation;

class CharacterMovement : public Component {
 public:
  enum class OrientationPolicy { TurnTowardsDestination, MoveBackwards, LeaveUnchanged };

  static void Describe(Type<CharacterMovement>& type);

  /// The destination is relative to the object's parent. A move under way is stopped first. `onArrival` runs in the
  /// frame of the arrival, so that it cannot disturb what someone who waited for the move does next. While the
  /// component is disabled, the character stays where it is and counts as arrived.
  AwaitableRoutine MoveTo(Vec2 destination, float speed, OrientationPolicy orientationPolicy,
                          std::function<void()> onArrival = {});
  /// Ends the move where it is. Its handle never finishes.
  void Stop();
  Routine WaitForMovement();
  /// For a route of several moves, called as one leg has begun: the character counts as moving past that leg's end,
  /// until the next leg begins. Any stop but the leg's own arrival ends that, and so does any other move.
  void ContinueAfterThisMove() { continuesAfterMove = true; }
  void EndRoute() { continuesAfterMove = false; }

  bool IsOnStagedMove() const { return !move.HasFinished() || continuesAfterMove; }
  virtual bool IsMoving() const { return IsOnStagedMove(); }

 private:
  void OnDisabled() override;
  void Turn(float destinationX, OrientationPolicy orientationPolicy);
  Routine Travel(Vec2 destination, float speed, std::function<void()> onArrival);

  Ref<CharacterOrientation> characterOrientation;
  AwaitableRoutine move;
  bool continuesAfterMove = false;
  bool arriving = false;
};

}  // namespace sorvane
