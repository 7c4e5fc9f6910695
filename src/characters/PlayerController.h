// The character that the player steers. Input moves it only while the input scopes allow; a story takes over by adding
// a cutscene marker, calling Stop, and then staging it like anyone else.
#pragma once

#include "characters/CharacterController.h"
#include "characters/StairsClimber.h"
#include "engine/physics/Body.h"

namespace sorvane {

class PlayerCameraTarget;
class PlayerInputHandler;

/// The object layer of floors and walls.
inline constexpr int kBordersLayer = 8;

/// In fast-forward a frame covers so much ground that the player has to look further ahead.
inline bool IsLongFrame() { return Time::Delta() > 0.033f; }

class PlayerController : public CharacterController {
 public:
  /// How far the camera looks ahead.
  static constexpr float kWalkingCameraLead = 2;
  static constexpr float kRunningCameraLead = 5;

  static void Describe(Type<PlayerController>& type);
  /// The player, if the collider is the player's own.
  static Ref<PlayerController> Of(const Collider& collider);

  /// Does nothing while sitting or lying.
  void Stop() override;

  /// Along the floor under the player's own control; negative to the left. Staged moves leave it at 0.
  float MovementSpeed() const { return movementSpeed; }
  void SetMovementSpeed(float speed);
  void SetPlayerCameraLead(float lead);
  bool BWalkingOnStairs() const { return stairs.IsOnStairs(); }

  /// The nearest of the things and people within reach.
  Ref<Object> CurrentInteractable() const;
  /// Plays the reach of the hand, if the current interactable wants it.
  void ActivateInteractable();
  /// Investigating forgets what is within reach; afterwards it is found anew.
  void SetInvestigationModeBool(bool investigating);
  static bool IsInvestigating();
  bool IsPlayerSmoking() const;

  /// The developers' flight through walls.
  bool PlayerDebugMode() const { return debugMode; }
  void SetPlayerDebugMode(bool on);

  Ref<SpriteRenderer> SrPlayerSprite() const { return Sprite(); }
  /// Holds the sprite at that depth until `lockRenderLayer` is cleared.
  void LockSpriteAt(SortingLayer layer, int order);
  /// A player who is not solid neither falls nor sets off triggers.
  void SetSolid(bool solid);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Called by animation clips.
  void FootStep() override;
  void FootStepDustUpDown();
  void FootStepDustLeftRight();
  void AddCigaretteGlow();
  void RemoveCigaretteGlow();
  void AddCellGlow();
  void RemoveCellGlow();
  void SetLockRenderLayer(bool locked) { lockRenderLayer = locked; }

  Ref<Body> PlayerRigid;
  Ref<PlayerCameraTarget> playerCameraTarget;
  Ref<Object> goPlayerSpeechBubble;
  /// While false, the sprite's sorting order follows the player's height.
  bool lockRenderLayer = false;
  /// In seconds.
  int ITrainsitionDuration = 0;
  StairsClimber stairs{*this};

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;

  void DoMovement();
  void Raycasting();
  void Fly();
  void MoveOnGround();
  void Stride(bool toTheLeft);
  void FlipPlayerX(bool flipped);
  void Settle();
  void ReadDebugKeys();

  void UpdateNearestInteractable();
  Routine ReachFor(Vec2 place);
  Routine RenewContacts();
  void RaiseDust(Vec2 place);

  Ref<PlayerInputHandler> playerInput;
  /// Nearest first.
  std::vector<Ref<Object>> currentInteractableEntities;
  Ref<Object> dbgRaycastMarker;
  Ref<Object> cigaretteGlow, cellGlow;
  float movementSpeed = 0;
  float fTimeSinceLastFlip = 0;
  bool bLeftWall = false, bRightWall = false;
  /// Spares a player who stands still the movement step, which would stop every action again and again.
  bool stopped = true;
  bool debugMode = false;
};

}  // namespace sorvane
