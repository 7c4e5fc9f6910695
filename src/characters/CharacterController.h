// How a story stages a character. Every call returns at once; what takes time gives a handle to wait for or ignore:
//
//   gary->RunToMultiple({4, 5, 6});
//   co_await player->WalkTo(3);
//   player->LookToTheLeft();
//   co_await player->DrawGun();
//
// The actions on the spot are listed in CharacterActions.h.
#pragma once

#include "audio/AudioAsset.h"
#include "characters/Character.h"
#include "characters/CharacterActions.h"
#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {

/// Where a move goes: a point, or the number of one of the scene's NPC targets.
struct Destination {
  Destination(Vec2 place) : point(place) {}
  Destination(float x, float y) : point(x, y) {}
  Destination(int npcTargetIndex);

  Vec2 point;
};

class CharacterController : public Component, public CharacterActions {
 public:
  /// Without one, the character's own walking or running speed counts.
  using Speed = std::optional<float>;

  static void Describe(Type<CharacterController>& type);

  // Moves are straight lines. A move's handle finishes when the character stands idle at the destination, on the pixel
  // grid; it never finishes if another move or a stop comes first.
  AwaitableRoutine WalkTo(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkBackwardsTo(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkWithGunTo(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkUpFrontStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkDownFrontStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkUpSideStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine WalkDownSideStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunTo(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunWithGunTo(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunUpFrontStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunDownFrontStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunUpSideStairs(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunDownSideStairs(Destination destination, Speed customSpeed = {});

  /// On the level, by front stairs or by side stairs, whichever the way there looks like.
  AwaitableRoutine WalkToDynamic(Destination destination, Speed customSpeed = {});
  AwaitableRoutine RunToDynamic(Destination destination, Speed customSpeed = {});
  /// One dynamic move after the other.
  AwaitableRoutine WalkToMultiple(std::vector<int> npcTargetIndices);
  AwaitableRoutine RunToMultiple(std::vector<int> npcTargetIndices);

  /// Ends any move, snaps to the pixel grid and stands idle.
  virtual void Stop();
  void StopWithGun();
  /// Takes the character out of whatever carries it and parks it at the scene's Backstage.
  void MoveToBackstage();

  void LookToTheLeft();
  void LookToTheRight();
  void TurnAround();
  void TurnTowards(Vec2 target);

  /// Ends as soon as the character does not move.
  Routine WaitForMovement();
  /// The one-shot action that is playing. Without one, warns and gives a finished handle.
  AwaitableRoutine WaitForActiveAnimation();
  /// For a step that must not cut a gesture short: the same, but without one it is finished at once, and rightly so.
  AwaitableRoutine FinishGesture();

  bool IsMoving() const;
  bool IsLookingToTheLeft() const;
  Posture GetPosture() const { return character->GetPosture(); }
  /// The point that far in front of the face and above the origin.
  Vec2 PointAhead(float distance, float height) const;
  /// Where the phone is when it is held.
  Vec2 GetCellPosition() const { return PointAhead(0.4f, 0.1f); }
  Ref<SpriteRenderer> Sprite() const;

  // Called by animation clips.
  virtual void FootStep();
  void GunShotVFX();
  void GunShotVFXHidden();

  Ref<Character> character;
  /// What the camera follows or frames of this character.
  Ref<Object> cameraTarget;
  Posture initialPosture = Posture::Upright;

 protected:
  void OnStarted() override;
  Routine AssumeInitialPosture();

 private:
  struct Gait;
  using Move = AwaitableRoutine (CharacterController::*)(Destination, Speed);

  AwaitableRoutine PlayOnce(std::string_view parameter) override;
  void Loop(std::string_view parameter) override;
  void Assume(Posture posture) override { character->SetPosture(posture); }

  AwaitableRoutine Go(const Gait& gait, Destination destination, Speed customSpeed);
  Routine Visit(std::vector<int> npcTargetIndices, Move move);
  void Halt();

  Asset<AudioAsset> footstepSounds;
};

}  // namespace sorvane
