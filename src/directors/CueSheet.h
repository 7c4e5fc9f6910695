// One character's part in a fight, written as a list that reads from left to right. A number is a wait in seconds:
//
//   StartRoutine(Perform(gary, {RunTo(33), kDraw, kShoot, 0.5, kHide}));
#pragma once

#include "characters/CharacterController.h"

namespace sorvane {

struct Cue {
  /// Gives the handle to wait for, if the deed takes time.
  using Deed = std::function<std::optional<AwaitableRoutine>(CharacterController&)>;

  Cue(double wait) : seconds(static_cast<float>(wait)) {}
  explicit Cue(Deed what) : deed(std::move(what)) {}

  float seconds = 0;
  Deed deed;
};

/// Each cue begins when the one before it is over.
Routine Perform(Ref<CharacterController> character, std::vector<Cue> cues);

namespace cues {

extern const Cue kDraw, kHolster, kShoot, kGetShot;
/// Into cover with the gun, out of it, and what happens behind it.
extern const Cue kHide, kUnhide, kShootHidden, kGetShotHidden;
extern const Cue kLookLeft, kLookRight, kStop, kStopWithGun, kOneFrame;

Cue WalkTo(int npcTarget);
Cue WalkWithGunTo(int npcTarget, float speed);
Cue RunTo(int npcTarget);
Cue WalkAlong(std::vector<int> npcTargets);
Cue RunAlong(std::vector<int> npcTargets);
/// The next cue begins at once.
Cue Unawaited(Cue cue);
/// The camera jolts with a shot.
Cue Recoil(float seconds);

}  // namespace cues
}  // namespace sorvane
