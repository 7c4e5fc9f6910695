// The animation part of a character: the actions that a story can ask for, and the loops that go with standing and
// moving.
#pragma once

#include "characters/CharacterActions.h"
#include "characters/SpriteAnimationBase.h"

namespace sorvane {

// Fills in PlayOnce and Loop with the exclusive bools of SpriteAnimationBase. The posture hook
// keeps its empty default here, because the posture is stored in Character and set through
// CharacterController.
class CharacterAnimation : public SpriteAnimationBase, public CharacterActions {
 public:
  static void Describe(Type<CharacterAnimation>& type);

  // This and the loops below change only what is seen. For a move, CharacterController starts one
  // of them and leaves the distance to CharacterMovement.
  void Idle() { Loop("idle"); }
  void IdleWithGun() { Loop("idlewithgun"); }
  void StartWalking() { Loop("walking"); }
  void StartWalkingWithGun() { Loop("walkwithgun"); }
  void StartWalkingUpFrontStairs() { Loop("walkupfrontstairs"); }
  void StartWalkingDownFrontStairs() { Loop("walkdownfrontstairs"); }
  void StartWalkingUpSideStairs() { Loop("walkupsidestairs"); }
  void StartWalkingDownSideStairs() { Loop("walkdownsidestairs"); }
  void StartRunning() { Loop("running"); }
  void StartRunningWithGun() { Loop("runwithgun"); }
  void StartRunningUpFrontStairs() { Loop("runupfrontstairs"); }
  void StartRunningDownFrontStairs() { Loop("rundownfrontstairs"); }
  void StartRunningUpSideStairs() { Loop("runupsidestairs"); }
  void StartRunningDownSideStairs() { Loop("rundownsidestairs"); }

  /// Variations count from 1.
  AwaitableRoutine IdleVariation(int i);
  AwaitableRoutine IdleVariation1() { return IdleVariation(1); }
  AwaitableRoutine RareIdleVariation() { return PlayOnce("rareidle"); }
  int TotalNumberOfIdleVariations() const;

  AwaitableRoutine DebugOrb() { return PlayOnce("debug"); }

  // Public, unlike its counterpart in CharacterController, because the controller's own PlayOnce
  // and Loop call the two on this part.
  AwaitableRoutine PlayOnce(std::string_view parameter) override {
    return SetExclusiveBoolAndWaitForAnimation(parameter);
  }
  void Loop(std::string_view parameter) override { SetExclusiveBool(parameter); }
};

}  // namespace sorvane
