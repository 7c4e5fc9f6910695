/*
 * Moves the cabin between its stops and keeps front, lamps, prompt and camera in step. Move starts
 * a routine that runs Depart, then the ride frame by frame, then Arrive. Until Arrive flips it,
 * bDown names the stop that was left, and the ride takes its direction from it. BPlayerIsInside
 * decides whether the player is carried along, and BMoving turns away further calls on the way.
 */
#include "world/Elevator.h"

#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "scenes/SceneHandler.h"
#include "ui/PromptIcon.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

constexpr float kDefaultSpeed = 1.6f;
constexpr float kAboveStandingHeight = 0.5f;

void Jolt() { Find<CameraManager>()->ExecuteParallelShake(0.1f, 0.4f, 0, 0.1f); }

}  // namespace

void Elevator::Describe(Type<Elevator>& type) {
  type.Field("goDoorTop", &Elevator::doorTop);
  type.Field("goDoorBottom", &Elevator::doorBottom);
  type.Field("v2BottomCoordinates", &Elevator::v2BottomCoordinates);
  type.Field("v2TopCoordinates", &Elevator::v2TopCoordinates);
  type.Field("bDown", &Elevator::bDown);
  type.Field("fSpeed", &Elevator::fSpeed);
  type.Field("goCameraTarget", &Elevator::goCameraTarget);
  type.Field("fCameraSpeed", &Elevator::fCameraSpeed);
  type.Field("CabinForegroundAnim", &Elevator::CabinForegroundAnim);
  type.Field("upAudioAsset", &Elevator::upAudioAsset);
  type.Field("downAudioAsset", &Elevator::downAudioAsset);
}

void Elevator::OnCreated() {
  wallPanel = object.GetInChildren<WallPanel>();
  if (!wallPanel || !wallPanel->object.FindChild("Gates")) {
    Log::Error("The lift {} has no gates to its cab.", object.Path());
  }
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [this](ISceneDirector&) { wallPanel->SetUsable(true); });
  if (fSpeed == 0) fSpeed = kDefaultSpeed;
  // The landing door where it stands is shut, and the front shows it: a cab that looked open would seem to need no
  // press.
  SetFrontOpen(false);
  // Puts the cabin at the stop that bDown names, wherever it was placed in the scene.
  JumpToPosition(bDown);
}

void Elevator::LandingDoorMoved(const SameLevelDoor& door, bool open) {
  if (StandsAt(door)) SetFrontOpen(open);
}

void Elevator::JumpToPosition(bool down) {
  bDown = down;
  object.SetLocalPosition(down ? v2BottomCoordinates : v2TopCoordinates);
}

// During a ride the cabin stands at neither door, so a landing door that moves then leaves the
// front alone.
bool Elevator::StandsAt(const SameLevelDoor& door) const { return !BMoving && (bDown ? doorBottom : doorTop) == &door; }

bool Elevator::HasPlayerAboard() const {
  const auto player = Find<PlayerController>();
  if (!player) return false;
  // Measured from the cab's floor: with the cabin at y = 3 the floor is at 2.5, so a player at 2.6
  // is aboard and one at 2.8 is not.
  const Vec2 offset = player->Position() - (Position() - Vec2(0, kAboveStandingHeight));
  return std::abs(offset.x) < HalfWidth() && std::abs(offset.y) < 0.25f;
}

// The cab's sides are where its gates shut during a ride.
float Elevator::HalfWidth() const {
  // Without gates the width stays 0, and since HasPlayerAboard compares strictly, nobody then
  // counts as aboard. Inactive gates are searched too, so the width does not depend on whether
  // they are switched on.
  const auto gates = wallPanel ? wallPanel->object.FindChild("Gates") : nullptr;
  float halfWidth = 0;
  if (!gates) return halfWidth;
  for (const auto& wall : gates->GetAllInChildren<Collider>(Search::IncludeInactive)) {
    halfWidth = std::max(halfWidth, std::abs(wall->object.Position().x - Position().x));
  }
  return halfWidth;
}

void Elevator::Move(bool bSpecialCam) {
  if (BMoving) return;
  // The sounds are named after the stop that the cabin leaves.
  if (const auto& sound = bDown ? downAudioAsset : upAudioAsset) Find<AudioManager>()->PlaySfxOn(sound, *this);
  SetFrontOpen(false);
  StartRoutine(Moving(bSpecialCam));
}

Routine Elevator::Moving(bool bSpecialCam) {
  const auto player = Find<PlayerController>();
  if (const auto threshold = object.Child(0).Get<Collider>()) threshold->SetEnabled(false);
  BMoving = true;
  PlayerPrompt()->BOnGoingInteraction = true;
  PlayerPrompt()->DestroyPromptIcon();
  co_await NextFrame();
  Depart(bSpecialCam);
  co_await Seconds(0.25);

  // The exact comparison can end the loop because MoveTowards stops on the goal instead of passing
  // it. At speed 1.6 a frame of 0.02 seconds moves the cabin by 0.032.
  for (const Vec2 goal = bDown ? v2TopCoordinates : v2BottomCoordinates; object.LocalPosition() != goal;
       co_await NextFrame()) {
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), goal, fSpeed * Time::Delta()));
    if (!BPlayerIsInside) continue;
    // Kinematic, the player is not pulled by gravity, and the next line sets them on the floor in
    // each frame. Their x is left as it is.
    player->PlayerRigid->isKinematic = true;
    player->SetPosition({player->Position().x, Position().y - kAboveStandingHeight});
  }
  // Has to come before Arrive, which clears BPlayerIsInside; the player would otherwise stay
  // kinematic.
  if (BPlayerIsInside) {
    Jolt();
    co_await Seconds(0.5);
    player->PlayerRigid->isKinematic = false;
  }
  Arrive();
}

void Elevator::Depart(bool bSpecialCam) {
  if (BPlayerIsInside) {
    (bDown ? doorTop : doorBottom)->DoorCloses();
    wallPanel->Get<Animator>()->SetBool(bDown ? "up" : "down", true);
    wallPanel->SetUsable(false);
  }
  SetLandingsUsable(false);
  if (bSpecialCam) {
    const auto camera = Find<CameraManager>();
    camera->FollowTarget(goCameraTarget);
    camera->FollowSpeed = fCameraSpeed;
  }
  Jolt();
}

void Elevator::Arrive() {
  // These two lines come before the landing door opens, so that StandsAt already answers for the
  // new stop.
  BPlayerIsInside = BMoving = false;
  bDown = !bDown;
  PlayerPrompt()->BOnGoingInteraction = false;
  SetFrontOpen(true);
  (bDown ? doorBottom : doorTop)->DoorOpens();
  SetLandingsUsable(true);
  Find<CameraManager>()
      ->BeginSchedule()
      .FollowPlayer(CameraManager::DefaultPlayerLinearFollowSpeed / 2, true)
      .Execute();
  // Clears both lamps, so it does not matter which way the ride went.
  for (const char* lamp : {"up", "down"}) wallPanel->Get<Animator>()->SetBool(lamp, false);
  if (!bOnlyOneRide) wallPanel->SetUsable(true);
}

void Elevator::SetLandingsUsable(bool usable) {
  doorTop->SetUsable(usable);
  doorBottom->SetUsable(usable);
}

void Elevator::SetFrontOpen(bool open) {
  // The two flags are always set as opposites; setting just one would leave the animator with a
  // stale other.
  if (!CabinForegroundAnim) return;
  CabinForegroundAnim->SetBool("open", open);
  CabinForegroundAnim->SetBool("close", !open);
}

void WallPanel::ActivateInteractable() {
  if (!bElevatorPanel || elevator->BMoving) return;
  // Set before Move, because the ride reads it to decide whether to take the player along.
  elevator->BPlayerIsInside = true;
  elevator->Move(true);
}

void WallPanel::OnUpdate() {
  if (!bInRange) return;
  SetPromptBusy(elevator && elevator->BMoving && elevator->BPlayerIsInside);
  // Asked anew each frame, since the answer changes on arrival: a ride from the bottom shows the
  // way up until bDown flips, then the way down.
  if (bElevatorPanel) OfferWhileCurrent(PromptIconNow());
}

void WallPanel::OnPlayerEntered() {
  SetPromptBusy(false);
  OfferPrompt(std::string(PromptIconNow()));
}

std::string_view WallPanel::PromptIconNow() const {
  if (!bElevatorPanel || !elevator) return "PromptIcon E";
  return elevator->bDown ? "PromptIcon Lift Up" : "PromptIcon Lift Down";
}

}  // namespace sorvane
