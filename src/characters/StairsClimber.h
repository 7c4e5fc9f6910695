// The player's dealings with stairs. There are no slopes: the player walks to an end of the stairs, is put on them,
// climbs with the physics switched off, and is put on the floor at the other end.
#pragma once

#include "Game.h"

namespace sorvane {

class PlayerController;
class PlayerInputHandler;
class Stairs;
class StairsTopBottom;

class StairsClimber {
 public:
  explicit StairsClimber(PlayerController& climber) : player(climber) {}

  bool IsOnStairs() const { return bool(currentStairs); }
  bool IsApproaching() const { return bool(approachedEnd); }

  void EnterStairsRange(StairsTopBottom& end);
  void LeaveStairsRange(StairsTopBottom& end);
  void ResetStairsValues();

  // On the floor, in the order of a movement step.
  /// Whether the input asks for the stairs and at the same time leads away from them.
  bool IsInputInConflict(const PlayerInputHandler& input) const;
  /// If the input takes the player to stairs in range: whether the way to them leads left.
  std::optional<bool> Approach(const PlayerInputHandler& input);
  void TryToMount();

  // On the stairs.
  void Climb(const PlayerInputHandler& input);
  /// Leaves a player who has stopped on front stairs facing the way they went.
  void FaceTheWay(const PlayerInputHandler& input);

 private:
  enum class Heading { None, Up, Down };

  Ref<StairsTopBottom> EndAskedFor(const PlayerInputHandler& input) const;
  Ref<StairsTopBottom> EndInTheWay(const PlayerInputHandler& input) const;
  bool IsLeftOf(const StairsTopBottom& end) const;
  Heading HeadingOf(const PlayerInputHandler& input) const;
  bool IsNearTop() const;
  bool IsNearBottom() const;
  void Advance(bool up, bool running);
  void Dismount(const StairsTopBottom& end, bool running);

  PlayerController& player;
  /// Several where one flight ends and the next begins.
  std::vector<Ref<StairsTopBottom>> endsInRange;
  /// The stairs that the player is on.
  Ref<Stairs> currentStairs;
  Ref<StairsTopBottom> approachedEnd;
};

}  // namespace sorvane
