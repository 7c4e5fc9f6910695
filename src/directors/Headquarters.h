// What the six story scenes at the CDI's headquarters have in common: the building's named parts and the way in.
#pragma once

#include "directors/Staging.h"

namespace sorvane {

class HeadquartersDirector : public SceneDirectorCommons {
 protected:
  /// The engine scene, and so the id of the intro.
  static constexpr char kHeadquarters[] = "I-7_CDIHQ";
  /// The doors of the two interview rooms, which keep their names whoever sits there.
  static constexpr char kLeftCellDoor[] = "Side Door Gonzalez";
  static constexpr char kRightCellDoor[] = "Side Door Boyt";

  /// The engine scene need not be given.
  explicit HeadquartersDirector(SceneFacts sceneFacts);

  /// The handle finishes when Dize stands on the platform.
  AwaitableRoutine PullIntoStation(float secondsInStation, int maxPassengers);
  /// From the building's front down to the platform, and from there on after Dize.
  static Routine ParallelCamera() { return PanThenFollowPlayer(0, 1, 13); }

  static void SetPinBoardUsable(bool usable);
};

}  // namespace sorvane
