/*
 * Plays a list of cues on one character, one after another. A cue is either a deed or a pause; a
 * deed may hand back an action, and Perform waits for it before the next cue. The constants and
 * functions below build such cues for scenes to string together.
 */
#include "directors/CueSheet.h"

#include "cameras/CameraManager.h"

namespace sorvane {
namespace {

/// A deed that is over as soon as it is done.
Cue AtOnce(std::function<void(CharacterController&)> deed) {
  return Cue([deed = std::move(deed)](CharacterController& character) {
    // No action is handed back, so Perform goes on to the next cue without waiting.
    deed(character);
    return std::nullopt;
  });
}

}  // namespace

// Takes the list by value, since a routine goes on after its caller's temporaries are gone.
Routine Perform(Ref<CharacterController> character, std::vector<Cue> cues) {
  for (const Cue& cue : cues) {
    if (cue.deed) {
      if (const auto action = cue.deed(*character)) co_await *action;
    } else if (cue.seconds > 0) {
      co_await Seconds(cue.seconds);
    } else {
      co_await NextFrame();
    }
  }
}

namespace cues {

const Cue kDraw(&CharacterActions::DrawGun);
const Cue kHolster(&CharacterActions::HolsterGun);
const Cue kShoot(&CharacterActions::Shoot);
const Cue kGetShot(&CharacterActions::GetShot);
const Cue kHide(&CharacterActions::HideWithGun);
const Cue kUnhide(&CharacterActions::UnhideWithGun);
const Cue kShootHidden(&CharacterActions::ShootHidden);
const Cue kGetShotHidden(&CharacterActions::GetShotHidden);
const Cue kLookLeft = AtOnce(&CharacterController::LookToTheLeft);
const Cue kLookRight = AtOnce(&CharacterController::LookToTheRight);
const Cue kStop = AtOnce(&CharacterController::Stop);
const Cue kStopWithGun = AtOnce(&CharacterController::StopWithGun);
// Zero seconds makes Perform wait for the next frame instead of a time.
const Cue kOneFrame(0.0);

Cue WalkTo(int npcTarget) {
  return Cue([=](CharacterController& character) { return character.WalkTo(npcTarget); });
}

Cue WalkWithGunTo(int npcTarget, float speed) {
  return Cue([=](CharacterController& character) { return character.WalkWithGunTo(npcTarget, speed); });
}

Cue RunTo(int npcTarget) {
  return Cue([=](CharacterController& character) { return character.RunTo(npcTarget); });
}

// The lambda keeps its own copy of the targets for when the cue is played.
Cue WalkAlong(std::vector<int> npcTargets) {
  return Cue([=](CharacterController& character) { return character.WalkToMultiple(npcTargets); });
}

Cue RunAlong(std::vector<int> npcTargets) {
  return Cue([=](CharacterController& character) { return character.RunToMultiple(npcTargets); });
}

// Takes over the deed alone and drops the action it returns, so the next cue starts while this one
// is under way. It needs a cue with a deed, not a pause.
Cue Unawaited(Cue cue) { return AtOnce(std::move(cue.deed)); }

// Shakes the camera rather than moving the character, and the cues go on meanwhile.
Cue Recoil(float seconds) {
  return AtOnce([=](CharacterController&) { Find<CameraManager>()->ExecuteParallelShake(0.1f, seconds, 0, 0.1f); });
}

}  // namespace cues
}  // namespace sorvane
