/*
 * Turns input into walking, running, climbing and flying, and keeps track of what the player can
 * reach. Each update first moves the player at the speed chosen earlier, then lets DoMovement pick
 * a new one, then re-sorts what is within reach. Stop puts the movement step to sleep until the
 * next input. Trigger contacts fill the list of interactables, whose front is the current one, so
 * flying and investigating, which cut or clear those contacts, also decide what can be activated.
 */
#include "characters/PlayerController.h"

#include "cameras/CameraManager.h"
#include "cameras/PlayerCameraTarget.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterMovement.h"
#include "characters/CharacterOrientation.h"
#include "characters/Footsteps.h"
#include "characters/PlayerInputHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/Queries.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "investigation/InvestigationController.h"
#include "scenes/SceneBindings.h"
#include "scenes/TestingVariables.h"
#include "ui/DevConsole.h"
#include "ui/MainCanvas.h"
#include "utility/EngineUtils.h"
#include "utility/Tags.h"
#include "world/InteractableTrigger.h"
#include "world/Smoking.h"

namespace sorvane {
namespace {

constexpr float kFlyingSpeed = 20;
constexpr float kCameraSpeedWalking = 4.5f;
constexpr float kCameraSpeedRunning = 15;
constexpr float kWallRayLength = 0.5f;
constexpr float kWallRayLengthInLongFrames = 0.7f;
constexpr float kSecondsBetweenFlips = 0.25f;
/// The player is drawn in front of anyone else at the same height.
constexpr int kSortingOrderLead = 10;

bool IsInteractable(const Object& object) {
  return object.HasTag(Tags::InteractableObject) || object.HasTag(Tags::NPC);
}

// Passes over an empty reference and an object that has no InteractableTrigger.
void Mark(const Ref<Object>& interactable, bool isCurrent) {
  if (!interactable) return;
  if (const auto trigger = interactable->Get<InteractableTrigger>()) trigger->BCurrentInteractable = isCurrent;
}

void Discard(const Ref<Object>& effect) {
  if (effect) effect->Destroy();
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
  type.Base<CharacterController>();
  type.Field("PlayerRigid", &PlayerController::PlayerRigid);
  type.Field("playerCameraTarget", &PlayerController::playerCameraTarget);
  type.Field("goPlayerSpeechBubble", &PlayerController::goPlayerSpeechBubble);
  type.Field("dbgRaycastMarker", &PlayerController::dbgRaycastMarker);
  type.Method("FootStepDustUpDown", &PlayerController::FootStepDustUpDown);
  type.Method("FootStepDustLeftRight", &PlayerController::FootStepDustLeftRight);
  type.Method("AddCigaretteGlow", &PlayerController::AddCigaretteGlow);
  type.Method("RemoveCigaretteGlow", &PlayerController::RemoveCigaretteGlow);
  type.Method("AddCellGlow", &PlayerController::AddCellGlow);
  type.Method("RemoveCellGlow", &PlayerController::RemoveCellGlow);
  type.Method("lockRenderLayer", &PlayerController::SetLockRenderLayer);
}

// The tag is asked first, so a player in debug mode, who is untagged, is not recognised and the
// result is null.
Ref<PlayerController> PlayerController::Of(const Collider& collider) {
  return collider.object.HasTag(Tags::Player) ? collider.Get<PlayerController>() : nullptr;
}

void PlayerController::OnCreated() {
  playerInput = Find<PlayerInputHandler>();
  EngineUtils::SnapToGrid(object);
  if (goPlayerSpeechBubble) goPlayerSpeechBubble->SetActive(false);
}

// The player takes no initial posture: every story scene stages its own opening.
void PlayerController::OnStarted() { SetPlayerCameraLead(0); }

void PlayerController::OnUpdate() {
  // Uses the speed left by an earlier step; DoMovement below sets the one for the next frame.
  if (!stairs.IsOnStairs() && movementSpeed != 0) object.Translate({movementSpeed * Time::Delta(), 0});
  if (playerInput->IsMoving()) stopped = false;
  if (!stopped) DoMovement();
  UpdateNearestInteractable();
  if (InputScopes::CurrentPlayerState() == InputState::Normal && !debugMode) Settle();
  ReadDebugKeys();
}

void PlayerController::Settle() {
  if (const auto canvas = MainCanvas::Instance();
      canvas && canvas->cutsceneSymbol && canvas->cutsceneSymbol->IsActiveSelf()) {
    canvas->cutsceneSymbol->SetActive(false);
  }
  // Waits until the player rests on level ground, so that snapping does not disturb a walk or a
  // climb.
  if (!stairs.IsOnStairs() && movementSpeed == 0) EngineUtils::SnapToGrid(object);
  if (!lockRenderLayer) Sprite()->sortingOrder = SortingOrderAt(Position().y) + kSortingOrderLead;
}

// --- Walking

void PlayerController::DoMovement() {
  // Has to come before MoveOnGround, which reads the wall flags set here.
  if (!stairs.IsOnStairs()) Raycasting();
  // Stands before the Immobile check, so flying is not held back by that state.
  if (debugMode) return Fly();
  if (InputScopes::CurrentPlayerState() == InputState::Immobile) return;
  if (!stairs.IsOnStairs()) MoveOnGround();
  // Asked again rather than with an else: MoveOnGround may have just mounted the stairs, and then
  // the climb begins in the same frame.
  if (stairs.IsOnStairs()) stairs.Climb(*playerInput);
}

void PlayerController::Raycasting() {
  const float length = IsLongFrame() ? kWallRayLengthInLongFrames : kWallRayLength;
  const auto isWall = [&](float dx) {
    return Linecast(Position(), Position() + Vec2(dx, 0), InLayer(kBordersLayer)).has_value();
  };
  bLeftWall = isWall(-length);
  bRightWall = isWall(length);
  // While the player smokes, a wall to the left does not count as faced; one to the right still
  // does.
  const bool facesWall = IsLookingToTheLeft() ? bLeftWall && !IsPlayerSmoking() : bRightWall;
  // Whoever waits for a staged move would wait for ever if a wall stopped it.
  if (facesWall && !character->Movement->IsOnStagedMove()) Stop();
  if (dbgRaycastMarker) dbgRaycastMarker->SetPosition(PointAhead(length, 0));
}

// The order of the cases matters. Conflicting input stops the player before anything else, and the
// approach to stairs comes before the test for no sideways input, so a purely vertical press can
// still lead there.
void PlayerController::MoveOnGround() {
  const PlayerInputHandler& input = *playerInput;
  if (stairs.IsInputInConflict(input)) return Stop();

  // The condition asks whether there is an answer, not what it is: an optional that holds false
  // still enters the branch and means stairs to the right.
  if (const auto stairsAreToTheLeft = stairs.Approach(input)) {
    Stride(*stairsAreToTheLeft);
    stairs.TryToMount();
  } else if (input.moveVector.x == 0) {
    Stop();
  } else if (input.IsMovingLeft() ? bLeftWall : bRightWall) {
    // Clears only the speed. The player is not turned towards the wall, and the rest of what Stop
    // does is left out.
    SetMovementSpeed(0);
  } else {
    Stride(input.IsMovingLeft());
  }
}

void PlayerController::Stride(bool toTheLeft) {
  const bool running = playerInput->IsSprinting;
  const float speed = running ? character->runningSpeed : character->walkingSpeed;
  // The sign carries the direction: a walking speed of 3 becomes -3 to the left.
  SetMovementSpeed(toTheLeft ? -speed : speed);
  running ? character->Animation->StartRunning() : character->Animation->StartWalking();
  // Homing in on the stairs overshoots, and must not make the player flicker between the two facings.
  stairs.IsApproaching() ? FlipPlayerX(toTheLeft) : character->Orientation->Look(toTheLeft);
}

// The field holds the moment of the last accepted call, not a duration. After one at 10.0 s, a
// call at 10.2 s is dropped and one at 10.3 s goes through. Dropped calls do not restart the wait,
// but an accepted one does even if the facing stays the same.
void PlayerController::FlipPlayerX(bool flipped) {
  if (Time::Now() <= fTimeSinceLastFlip + kSecondsBetweenFlips) return;
  character->Orientation->Look(flipped);
  fTimeSinceLastFlip = Time::Now();
}

// Returns early when the speed is unchanged, so the camera is adjusted only on a change. Walking
// left at -walkingSpeed gives a lead of -2, running right a lead of 5. The exact comparisons work
// because Stride passes these very values; another non-zero speed leaves the lead as it was.
void PlayerController::SetMovementSpeed(float speed) {
  if (std::exchange(movementSpeed, speed) == speed) return;
  if (speed == 0) SetPlayerCameraLead(0);
  if (std::abs(speed) == character->walkingSpeed) SetPlayerCameraLead(std::copysign(kWalkingCameraLead, speed));
  if (std::abs(speed) == character->runningSpeed) SetPlayerCameraLead(std::copysign(kRunningCameraLead, speed));

  if (const auto camera = Find<CameraManager>(); camera && camera->IsFollowingPlayer()) {
    camera->FollowSpeed =
        playerInput->IsMoving() && playerInput->IsSprinting ? kCameraSpeedRunning : kCameraSpeedWalking;
  }
}

void PlayerController::SetPlayerCameraLead(float lead) { playerCameraTarget->NominalLead = lead; }

void PlayerController::Stop() {
  // In another posture nothing below happens, so neither the speed nor the stopped flag is
  // touched.
  if (GetPosture() != Posture::Upright) return;
  stopped = true;
  SetMovementSpeed(0);
  CharacterController::Stop();
  if (stairs.IsOnStairs()) stairs.FaceTheWay(*playerInput);
}

void PlayerController::LockSpriteAt(SortingLayer layer, int order) {
  // Without the lock, the next Settle would overwrite the order given here.
  lockRenderLayer = true;
  Sprite()->sortingLayer = layer;
  Sprite()->sortingOrder = order;
}

void PlayerController::SetSolid(bool solid) {
  PlayerRigid->isKinematic = !solid;
  Get<Collider>()->SetEnabled(solid);
}

// --- What is within reach

void PlayerController::OnTriggerEnter(Collider& other) {
  if (IsInteractable(other.object)) currentInteractableEntities.emplace_back(other.object);
}

// The mark moves on in the next update: a press that switches one thing off must not also reach its neighbour.
void PlayerController::OnTriggerExit(Collider& other) {
  // Looks the object up by address. One that is no longer listed, for instance because
  // investigating cleared the list, is ignored.
  const auto listed = std::ranges::find(currentInteractableEntities, &other.object, &Ref<Object>::Get);
  if (listed == currentInteractableEntities.end()) return;
  Mark(*listed, false);
  currentInteractableEntities.erase(listed);
}

Ref<Object> PlayerController::CurrentInteractable() const {
  return currentInteractableEntities.empty() ? nullptr : currentInteractableEntities.front();
}

// Empty references go first, since the sort dereferences every entry. The mark is taken from the
// old front before sorting and given to the new front afterwards; done later, the old front could
// no longer be found. Equal distances are settled by serial number, so that the mark does not jump
// between two objects equally far away.
void PlayerController::UpdateNearestInteractable() {
  std::erase(currentInteractableEntities, Ref<Object>());
  if (currentInteractableEntities.empty() || IsInvestigating()) return;
  Mark(CurrentInteractable(), false);
  std::ranges::sort(currentInteractableEntities, {}, [this](const Ref<Object>& each) {
    return std::pair(Distance(each->Position(), Position()), each->Serial());
  });
  Mark(CurrentInteractable(), true);
}

bool PlayerController::IsInvestigating() {
  const auto bindings = SceneBindings::Instance();
  return bindings && bindings->investigationController && bindings->investigationController->IsInvestigationModeActive;
}

void PlayerController::ActivateInteractable() {
  const auto current = CurrentInteractable();
  // People are listed as interactables too, but without this tag they get no reach of the hand.
  if (!current || !current->HasTag(Tags::InteractableObject)) return;
  const auto interactable = current->Get<IInteractableObject>();
  if (interactable && interactable->PlayInteractAnimation()) StartRoutine(ReachFor(current->Position()));
}

// The marker is added before the first wait and removed at the very end, so the cutscene state
// covers the whole reach. Awaiting the half second and then the animation makes it last at least
// 0.5 s and one more frame, even if the animation is shorter.
Routine PlayerController::ReachFor(Vec2 place) {
  InputScopes::AddCutsceneMarker();
  Stop();
  TurnTowards(place);
  const AwaitableRoutine reach = Interact();
  co_await Seconds(0.5);
  co_await reach;
  co_await NextFrame();
  InputScopes::RemoveCutsceneMarker();
}

void PlayerController::SetInvestigationModeBool(bool investigating) {
  if (investigating) {
    // The list is emptied before the marks are cleared, so nothing stays current during the
    // investigation.
    for (const auto& each : std::exchange(currentInteractableEntities, {})) Mark(each, false);
  } else if (!stairs.IsOnStairs()) {
    StartRoutine(RenewContacts());
  }
}

// Things already touched would not be reported again by themselves. Switching the collider off for
// a frame ends the contacts, and switching it on lets OnTriggerEnter fill the list anew. It ends
// solid whatever the state was before.
Routine PlayerController::RenewContacts() {
  SetSolid(false);
  co_await NextFrame();
  SetSolid(true);
}

bool PlayerController::IsPlayerSmoking() const {
  const auto current = CurrentInteractable();
  const auto spot = current ? current->Get<Smoking>() : nullptr;
  return spot && spot->isPlayerSmoking();
}

// --- Called by animation clips

void PlayerController::FootStep() {
  CharacterController::FootStep();
  StepsCounter::setSteps(StepsCounter::getSteps() + 1);
}

void PlayerController::FootStepDustUpDown() { RaiseDust(PointAhead(0, -1)); }
void PlayerController::FootStepDustLeftRight() { RaiseDust(PointAhead(-0.25f, -0.9f)); }

void PlayerController::RaiseDust(Vec2 place) {
  const auto dust = Instantiate("Particles_Footsteps", {.position = place})->Get<SpriteRenderer>();
  dust->sortingLayer = Sprite()->sortingLayer;
  dust->sortingOrder = Sprite()->sortingOrder;
  dust->flipX = IsLookingToTheLeft();
}

void PlayerController::AddCigaretteGlow() {
  // The new glow takes over the field and the earlier one is destroyed, so a clip that adds it
  // twice leaves a single glow.
  Discard(std::exchange(cigaretteGlow, Instantiate("CigaretteGlow", {.position = PointAhead(0.3f, 0.45f)})));
}

void PlayerController::AddCellGlow() {
  Discard(std::exchange(cellGlow, Instantiate("CellGlow", {.position = PointAhead(0.3f, 0.3f)})));
}

void PlayerController::RemoveCigaretteGlow() { Discard(cigaretteGlow); }
void PlayerController::RemoveCellGlow() { Discard(cellGlow); }

// --- For developers

void PlayerController::ReadDebugKeys() {
  const auto& switches = TestingVariables::Current();
  if (!switches.bAllowNormalize && !switches.bAllowDebugMode) return;
  // Letters typed into the open console must not trigger these keys.
  if (DevConsole::IsOpen()) return;

  const auto& keys = Input::Current().Keys();
  if (switches.bAllowNormalize && keys.WentDown(Key::R)) {
    Log::Error("Heads up: Player normalized by pressing 'R'");
    InputScopes::ResetStackAndEnterInputScope(InputScope::Player);
    Find<CameraManager>()->FollowPlayer();
  }
  const bool chord = GameInput::debugMenuButton.IsHeld() && GameInput::turboButton.WasPressed();
  // P acts on its release, unlike R, which acts on the press.
  if (switches.bAllowDebugMode && (keys.WentUp(Key::P) || chord)) SetPlayerDebugMode(!debugMode);
}

void PlayerController::SetPlayerDebugMode(bool on) {
  // Repeating the current state does nothing, which keeps the entering and leaving of the input
  // scope in pairs.
  if (std::exchange(debugMode, on) == on) return;
  const auto camera = Find<CameraManager>();
  // The collider goes before the tag, or the triggers around would never learn that the player has left.
  SetSolid(!on);
  object.SetTag(on ? Tags::Untagged : Tags::Player);
  if (on) {
    InputScopes::EnterScope(InputScope::Player);
    SetMovementSpeed(0);
    character->Animation->DebugOrb();
    // Flight can begin halfway up a flight of stairs, and DoMovement and OnUpdate both branch on
    // being there.
    stairs.ResetStairsValues();
    camera->BeginSchedule().FollowPlayer(CameraManager::FlyingPlayerFollowSpeed, false).Execute();
  } else {
    Stop();
    camera->FollowPlayer();
    InputScopes::LeaveScope(InputScope::Player);
  }
}

void PlayerController::Fly() {
  // Only the sign of each axis counts, so a half-tilted stick flies at full speed: 20 units a
  // second along one axis, about 28 on a diagonal.
  object.Translate(glm::sign(playerInput->moveVector) * kFlyingSpeed * Time::Delta());
  SetPlayerCameraLead(0);
}

}  // namespace sorvane
