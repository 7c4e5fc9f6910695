// What a character can be told to do on the spot. Each action names a bool of the character's animator. Those that
// return a handle play once, and the handle finishes with the clip or when another action cuts it short; the others
// last until the next action.
#pragma once

#include "characters/Posture.h"
#include "utility/AwaitableRoutine.h"

namespace sorvane {

// Turns named actions into three hooks for a derived class: PlayOnce for a clip with an end, Loop
// for one without, and Assume for the posture. CharacterController and CharacterAnimation both
// derive from it. The controller records the posture and passes the parameter on to its animation
// part; an action called on that part directly plays the same clip but leaves the posture as it
// was.
class CharacterActions {
 public:
  virtual ~CharacterActions() = default;

  // Sitting and lying
  AwaitableRoutine SitDown() { return PlayInto(Posture::Sitting, "sitdown"); }
  // Ends in the same posture as SitDown; only the clip differs.
  AwaitableRoutine SitDownFront() { return PlayInto(Posture::Sitting, "sitdownfront"); }
  // Ends in Sitting, not Upright. It takes StandUp or StandUpFront to get a character from the bed
  // to Upright.
  AwaitableRoutine SitUpOnBed() { return PlayInto(Posture::Sitting, "situpbed"); }
  AwaitableRoutine LieDownOnBed() { return PlayInto(Posture::Lying, "liedownbed"); }
  AwaitableRoutine StandUp() { return PlayInto(Posture::Upright, "standup"); }
  AwaitableRoutine StandUpFront() { return PlayInto(Posture::Upright, "standupfront"); }
  // The one loop that sets a posture. PlayInto does not fit here, as it plays its clip once, so
  // its two steps are written out in the same order.
  void PlayPiano() {
    Assume(Posture::Sitting);
    Loop("playingpiano");
  }

  // Poses
  void TurnTowardsFront() { Loop("facingfront"); }
  // Holds the pose until the next action. TurnToBack plays once instead and can be waited for.
  void TurnTowardsBack() { Loop("facingaway"); }
  AwaitableRoutine TurnToFrontal() { return PlayOnce("turntofrontal"); }
  AwaitableRoutine TurnToBack() { return PlayOnce("turntoback"); }
  AwaitableRoutine Lean() { return PlayOnce("lean"); }
  AwaitableRoutine Unlean() { return PlayOnce("unlean"); }
  // Kneeling is not a posture: this goes through PlayOnce alone, so a kneeling character still
  // reports the posture it had before.
  AwaitableRoutine Kneel() { return PlayOnce("kneel"); }
  AwaitableRoutine KneelStop() { return PlayOnce("kneelstop"); }
  AwaitableRoutine KneelExamine() { return PlayOnce("kneelexamine"); }
  AwaitableRoutine KneelPickUp() { return PlayOnce("kneelpickup"); }
  AwaitableRoutine KneelSpecial() { return PlayOnce("kneelspecial"); }
  AwaitableRoutine KneelSpecialStop() { return PlayOnce("kneelspecialstop"); }
  AwaitableRoutine Hide() { return PlayOnce("hide"); }
  AwaitableRoutine Unhide() { return PlayOnce("unhide"); }

  // Working with the hands
  AwaitableRoutine Interact() { return PlayOnce("interact"); }
  AwaitableRoutine Examine() { return PlayOnce("examine"); }
  AwaitableRoutine Typing() { return PlayOnce("typing"); }
  AwaitableRoutine TurnOffCamera() { return PlayOnce("turnoffcamera"); }
  AwaitableRoutine PowerOn() { return PlayOnce("poweron"); }
  AwaitableRoutine PowerOff() { return PlayOnce("poweroff"); }
  AwaitableRoutine TakeOutBadge() { return PlayOnce("takeoutbadge"); }
  AwaitableRoutine PutAwayBadge() { return PlayOnce("putbadgeback"); }

  // The phone
  AwaitableRoutine TakeOutCell() { return PlayOnce("cellopen"); }
  AwaitableRoutine PutAwayCell() { return PlayOnce("cellclose"); }
  // Sets the same bool as TakeOutCell, so the two are interchangeable, as are CloseCell and
  // PutAwayCell.
  AwaitableRoutine OpenCell() { return PlayOnce("cellopen"); }
  AwaitableRoutine CloseCell() { return PlayOnce("cellclose"); }
  AwaitableRoutine GiveCell() { return PlayOnce("cellgive"); }
  AwaitableRoutine TakeCell() { return PlayOnce("celltake"); }

  // Giving and taking
  AwaitableRoutine GiveStick() { return PlayOnce("stickgive"); }
  AwaitableRoutine TakeStick() { return PlayOnce("sticktake"); }
  AwaitableRoutine InsertStick() { return PlayOnce("stickinsert"); }
  AwaitableRoutine GiveKey() { return PlayOnce("keygive"); }
  AwaitableRoutine TakeKey() { return PlayOnce("keytake"); }
  AwaitableRoutine GiveCigarette() { return PlayOnce("givecigarette"); }
  AwaitableRoutine TakeCigarette() { return PlayOnce("takecigarette"); }
  AwaitableRoutine Smoke() { return PlayOnce("smoke"); }
  AwaitableRoutine GiveWater() { return PlayOnce("givewater"); }
  // The word order of the bools varies: "givewater", but "watertake". The string has to match the
  // animator's own name, so look it up for a new action instead of forming it after a neighbour.
  AwaitableRoutine TakeWater() { return PlayOnce("watertake"); }
  AwaitableRoutine DrinkWater() { return PlayOnce("waterdrink"); }

  // Beer
  AwaitableRoutine TakeBeer() { return PlayOnce("beertake"); }
  AwaitableRoutine OfferBeer() { return PlayOnce("beeroffer"); }
  AwaitableRoutine TakeBackBeer() { return PlayOnce("beertakeback"); }
  AwaitableRoutine HandOverBeer() { return PlayOnce("beerhandover"); }
  AwaitableRoutine DrinkBeer() { return PlayOnce("beerdrink"); }
  AwaitableRoutine TurnAwayWithBeer() { return PlayOnce("beerturnaway"); }
  AwaitableRoutine PutAwayBeer() { return PlayOnce("beerputaway"); }

  // With another
  AwaitableRoutine Hug() { return PlayOnce("hug"); }
  AwaitableRoutine HelpUp() { return PlayOnce("helpup"); }
  AwaitableRoutine GetHelpedUp() { return PlayOnce("gethelpedup"); }
  AwaitableRoutine CarryPickUp() { return PlayOnce("carrypickup"); }
  AwaitableRoutine CarryAway() { return PlayOnce("carryaway"); }
  AwaitableRoutine Feed() { return PlayOnce("horacefeed"); }
  AwaitableRoutine Pet() { return PlayOnce("horacepet"); }
  AwaitableRoutine GetFed() { return PlayOnce("getfed"); }
  AwaitableRoutine GetPet() { return PlayOnce("getpet"); }

  // Violence
  AwaitableRoutine Threaten() { return PlayOnce("threaten"); }
  AwaitableRoutine FightJoin() { return PlayOnce("fightjoin"); }
  AwaitableRoutine FightLeave() { return PlayOnce("fightleave"); }
  AwaitableRoutine DrawGun() { return PlayOnce("drawgun"); }
  AwaitableRoutine HolsterGun() { return PlayOnce("holstergun"); }
  AwaitableRoutine Shoot() { return PlayOnce("shoot"); }
  AwaitableRoutine RaiseHands() { return PlayOnce("raisehands"); }
  AwaitableRoutine GetShot() { return PlayOnce("getshot"); }
  AwaitableRoutine GetShotFromBack() { return PlayOnce("getshotfromback"); }
  AwaitableRoutine HideWithGun() { return PlayOnce("hidewithgun"); }
  AwaitableRoutine UnhideWithGun() { return PlayOnce("unhidewithgun"); }
  AwaitableRoutine ShootHidden() { return PlayOnce("shoothidden"); }
  AwaitableRoutine GetShotHidden() { return PlayOnce("getshothidden"); }
  AwaitableRoutine FallDown() { return PlayOnce("falldown"); }
  AwaitableRoutine GetUp() { return PlayOnce("getup"); }
  AwaitableRoutine Unconscious() { return PlayOnce("unconscious"); }
  AwaitableRoutine UnconsciousGetUp() { return PlayOnce("unconsciousgetup"); }
  AwaitableRoutine GetTiedUp() { return PlayOnce("gettiedup"); }
  // Keeps the character tied until another action, whereas GetTiedUp ends with its clip. There is
  // no end to wait for, hence no handle.
  void BeTiedUp() { Loop("tiedup"); }
  AwaitableRoutine Untie() { return PlayOnce("untie"); }
  AwaitableRoutine UndoRestraints() { return PlayOnce("undorestraints"); }

  // Doors and roofs
  AwaitableRoutine EnterDoor() { return PlayOnce("enterdoor"); }
  AwaitableRoutine LeaveDoor() { return PlayOnce("leavingdoor"); }
  AwaitableRoutine KickDoor() { return PlayOnce("kickdoor"); }
  AwaitableRoutine JumpOff() { return PlayOnce("jumpoff"); }
  AwaitableRoutine ClimbOnRoof() { return PlayOnce("roofclimbup"); }
  AwaitableRoutine ClimbOffRoof() { return PlayOnce("roofclimbdown"); }
  AwaitableRoutine SmokeOnRoof() { return PlayOnce("roofsmoke"); }

  // One is stuck in a broken door, and another pulls
  void BeStuckInDoor() { Loop("stuck"); }
  // Steps 1 and 2 are loops that hold until the story moves on; step 3 plays once and can be
  // waited for. HelpAtDoor1 to HelpAtDoor3 are built the same way for the other character, and
  // neither side starts the other.
  void StruggleInDoor1() { Loop("pulled1"); }
  void StruggleInDoor2() { Loop("pulled2"); }
  AwaitableRoutine StruggleInDoor3() { return PlayOnce("pulled3"); }
  // A loop as well, so it lasts until the next action and cannot be waited for.
  void StopStrugglingInDoor() { Loop("pulledstop"); }
  void HelpAtDoor1() { Loop("pulldoor1"); }
  void HelpAtDoor2() { Loop("pulldoor2"); }
  AwaitableRoutine HelpAtDoor3() { return PlayOnce("pulldoor3"); }
  void StopHelpingAtDoor() { Loop("pulldoorstop"); }

 protected:
  // The parameter is sure to exist only during the call: most actions pass a literal, but
  // CharacterAnimation::IdleVariation passes a string that is gone once it returns. An override
  // that needs the name for longer has to copy it.
  virtual AwaitableRoutine PlayOnce(std::string_view parameter) = 0;
  virtual void Loop(std::string_view parameter) = 0;
  /// Told of the posture that an action ends in, before its clip starts.
  virtual void Assume(Posture /*posture*/) {}

 private:
  AwaitableRoutine PlayInto(Posture posture, std::string_view parameter) {
    // Comes first, so a CharacterController that has been told to SitDown already reports Sitting
    // while the clip is still running. Cutting the clip short does not take the posture back.
    Assume(posture);
    return PlayOnce(parameter);
  }
};

}  // namespace sorvane
