/*
 * Turns a story's calls into work for a character's parts. A move describes its gait, and Go
 * starts the matching animation loop and hands the way to CharacterMovement, together with the
 * stop that ends it. The dynamic moves choose a gait by comparing position and destination, and
 * the multiple ones chain dynamic moves in a routine that tells the movement which legs have a
 * successor. Actions on the spot go to the animation part. Character and its parts have to be set
 * before any of this is called.
 */
#include "characters/CharacterController.h"

#include "audio/AudioManager.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterMovement.h"
#include "characters/CharacterOrientation.h"
#include "characters/NpcTargets.h"
#include "scenes/SceneBindings.h"
#include "utility/EngineUtils.h"

namespace sorvane {
namespace {

/// Differences up to this count as none when a dynamic move looks for stairs.
constexpr float kDynamicMovementDecisionTolerance = 0.1f;
constexpr Vec2 kNowhere{-10000, -10000};

/// Indexes the tables of the dynamic moves.
enum Way { kLevel, kUpFront, kDownFront, kUpSide, kDownSide };

// Height decides before width, so a way with hardly any rise is level however long it is. From (0,
// 0), a destination of (3, 0.05) is level, (0.05, 2) is up the front stairs and (3, -2) is down
// the side stairs.
Way WayBetween(Vec2 from, Vec2 to) {
  if (Distance(from.y, to.y) <= kDynamicMovementDecisionTolerance) return kLevel;
  const bool front = Distance(from.x, to.x) <= kDynamicMovementDecisionTolerance;
  if (to.y > from.y) return front ? kUpFront : kUpSide;
  return front ? kDownFront : kDownSide;
}

/// Ends a route however its routine ends: at its last leg, or stopped with its owner.
struct RouteEnd {
  explicit RouteEnd(Ref<CharacterMovement> routeOf) : movement(std::move(routeOf)) {}
  // A copy would end the route a second time on its own destruction.
  RouteEnd(const RouteEnd&) = delete;
  RouteEnd& operator=(const RouteEnd&) = delete;
  ~RouteEnd() {
    if (movement) movement->EndRoute();
  }
  Ref<CharacterMovement> movement;
};

}  // namespace

// The number is looked up once, here. The move then heads for that point even if the target is
// moved later.
Destination::Destination(int npcTargetIndex) : point((*SceneBindings::Instance()->npcTargets)[npcTargetIndex]) {}

// What sets one kind of move apart. The defaults describe a walk without a gun that turns towards
// its destination and does not stop first, so a move names only what differs. The loop has to be
// given, since Go calls it.
struct CharacterController::Gait {
  void (CharacterAnimation::*loop)();
  bool runs = false;
  bool stopsFirst = false;
  bool withGun = false;
  bool backwards = false;
};

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Field("character", &CharacterController::character);
  type.Field("cameraTarget", &CharacterController::cameraTarget);
  type.Field("initialPosture", &CharacterController::initialPosture);
  type.Field("footstepSounds", &CharacterController::footstepSounds);
  type.Method("FootStep", &CharacterController::FootStep);
  type.Method("GunShotVFX", &CharacterController::GunShotVFX);
  type.Method("GunShotVFXHidden", &CharacterController::GunShotVFXHidden);
}

void CharacterController::OnStarted() { StartRoutine(AssumeInitialPosture()); }

Routine CharacterController::AssumeInitialPosture() {
  // Someone who was sent off in the frame they appeared would otherwise never arrive.
  if (IsMoving()) co_return;
  if (initialPosture == Posture::Upright) {
    Stop();
  } else {
    co_await (initialPosture == Posture::Sitting ? SitDown() : FallDown());
  }
}

AwaitableRoutine CharacterController::WalkTo(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalking, .stopsFirst = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkBackwardsTo(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalking, .backwards = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkWithGunTo(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalkingWithGun, .stopsFirst = true, .withGun = true}, destination,
            customSpeed);
}

AwaitableRoutine CharacterController::WalkUpFrontStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalkingUpFrontStairs}, destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkDownFrontStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalkingDownFrontStairs}, destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkUpSideStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalkingUpSideStairs}, destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkDownSideStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartWalkingDownSideStairs}, destination, customSpeed);
}

AwaitableRoutine CharacterController::RunTo(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunning, .runs = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::RunWithGunTo(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunningWithGun, .runs = true, .stopsFirst = true, .withGun = true},
            destination, customSpeed);
}

AwaitableRoutine CharacterController::RunUpFrontStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunningUpFrontStairs, .runs = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::RunDownFrontStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunningDownFrontStairs, .runs = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::RunUpSideStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunningUpSideStairs, .runs = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::RunDownSideStairs(Destination destination, Speed customSpeed) {
  return Go({.loop = &CharacterAnimation::StartRunningDownSideStairs, .runs = true}, destination, customSpeed);
}

AwaitableRoutine CharacterController::Go(const Gait& gait, Destination destination, Speed customSpeed) {
  using enum CharacterMovement::OrientationPolicy;
  // Copies withGun, because the gait is a temporary of the caller and gone before the character
  // arrives. The same closure serves both ends of a move: it is called below for gaits that stop
  // first, and handed to the movement for the destination.
  const auto stop = [this, withGun = gait.withGun] { withGun ? StopWithGun() : Stop(); };
  // Has to come before the loop is started: stopping plays an idle loop, which would replace the
  // moving one.
  if (gait.stopsFirst) stop();
  std::invoke(gait.loop, *character->Animation);
  // The fallback counts only if no speed was given, so a custom speed of 0 is taken as it is. With
  // the default speeds, RunTo(3) goes at 5 and RunTo(3, 2.0f) at 2.
  const float speed = customSpeed.value_or(gait.runs ? character->runningSpeed : character->walkingSpeed);
  return character->Movement->MoveTo(destination.point, speed, gait.backwards ? MoveBackwards : TurnTowardsDestination,
                                     stop);
}

AwaitableRoutine CharacterController::WalkToDynamic(Destination destination, Speed customSpeed) {
  // Must keep the order of Way, whose value is the index: kDownFront is 2, and entry 2 is
  // WalkDownFrontStairs.
  static constexpr Move kMoves[] = {&CharacterController::WalkTo, &CharacterController::WalkUpFrontStairs,
                                    &CharacterController::WalkDownFrontStairs, &CharacterController::WalkUpSideStairs,
                                    &CharacterController::WalkDownSideStairs};
  // Measured from where the character is at the time of the call, so each leg of a route gets a
  // gait of its own.
  return (this->*kMoves[WayBetween(Position(), destination.point)])(destination, customSpeed);
}

AwaitableRoutine CharacterController::RunToDynamic(Destination destination, Speed customSpeed) {
  static constexpr Move kMoves[] = {&CharacterController::RunTo, &CharacterController::RunUpFrontStairs,
                                    &CharacterController::RunDownFrontStairs, &CharacterController::RunUpSideStairs,
                                    &CharacterController::RunDownSideStairs};
  return (this->*kMoves[WayBetween(Position(), destination.point)])(destination, customSpeed);
}

AwaitableRoutine CharacterController::WalkToMultiple(std::vector<int> npcTargetIndices) {
  return AwaitableRoutine::Start(this, Visit(std::move(npcTargetIndices), &CharacterController::WalkToDynamic));
}

AwaitableRoutine CharacterController::RunToMultiple(std::vector<int> npcTargetIndices) {
  return AwaitableRoutine::Start(this, Visit(std::move(npcTargetIndices), &CharacterController::RunToDynamic));
}

// Takes the list by value, as the routine goes on after the call that started it. An empty list
// makes no move, and the route ends right away.
Routine CharacterController::Visit(std::vector<int> npcTargetIndices, Move move) {
  // Whoever waits for the character to stop waits for the last leg. Ended early, the route still lets go.
  const Ref<CharacterMovement> movement = character->Movement;
  const RouteEnd routeEnd(movement);
  for (std::size_t i = 0; i < npcTargetIndices.size(); ++i) {
    const AwaitableRoutine leg = (this->*move)(npcTargetIndices[i], {});
    // Applies to the move just started, so it has to stand between the start of the leg and the
    // wait for it. For targets 4, 5 and 6 it marks the legs to 4 and 5; the last one stays
    // unmarked, and its end is the end of the route.
    if (i + 1 < npcTargetIndices.size()) movement->ContinueAfterThisMove();
    co_await leg;
  }
}

void CharacterController::Stop() {
  Halt();
  character->Animation->Idle();
}

void CharacterController::StopWithGun() {
  Halt();
  character->Animation->IdleWithGun();
}

void CharacterController::Halt() {
  // Ends the move before the snap, so that no further step takes the character off the grid again.
  character->Movement->Stop();
  EngineUtils::SnapToGrid(object);
}

void CharacterController::MoveToBackstage() {
  const auto backstage = Find<Backstage>();
  if (!backstage) Log::Error("There is no backstage in the current scene.");
  // Comes before the new position, so that the position is not relative to a parent and no carrier
  // takes the character along afterwards.
  object.SetParent(nullptr);
  SetPosition(backstage ? backstage->Position() : kNowhere);
}

void CharacterController::LookToTheLeft() { character->Orientation->LookToTheLeft(); }
void CharacterController::LookToTheRight() { character->Orientation->LookToTheRight(); }
void CharacterController::TurnAround() { character->Orientation->TurnAround(); }
// A target at exactly the character's own x is treated like one to the right.
void CharacterController::TurnTowards(Vec2 target) { character->Orientation->Look(target.x < Position().x); }

Routine CharacterController::WaitForMovement() { return character->Movement->WaitForMovement(); }

AwaitableRoutine CharacterController::WaitForActiveAnimation() {
  return character->Animation->WaitForActiveAnimation();
}

// Asks first, because here it is normal that nothing is playing, and WaitForActiveAnimation would
// warn about it.
AwaitableRoutine CharacterController::FinishGesture() {
  return character->Animation->IsPlayingOneShot() ? WaitForActiveAnimation() : AwaitableRoutine::NoOp;
}

bool CharacterController::IsMoving() const { return character->Movement->IsMoving(); }
bool CharacterController::IsLookingToTheLeft() const { return character->Orientation->IsLookingToTheLeft(); }
Ref<SpriteRenderer> CharacterController::Sprite() const { return character->Orientation->characterSprite; }

// Mirrors the distance but not the height. At (2, 1), with 0.4 and 0.1, looking left gives (1.6,
// 1.1) and looking right (2.4, 1.1).
Vec2 CharacterController::PointAhead(float distance, float height) const {
  return Position() + Vec2(IsLookingToTheLeft() ? -distance : distance, height);
}

AwaitableRoutine CharacterController::PlayOnce(std::string_view parameter) {
  return character->Animation->PlayOnce(parameter);
}

void CharacterController::Loop(std::string_view parameter) { character->Animation->Loop(parameter); }

// A character without footstepSounds walks silently, and the AudioManager is then not looked for.
void CharacterController::FootStep() {
  if (footstepSounds) Find<AudioManager>()->PlaySfxOn(footstepSounds, *this);
}

void CharacterController::GunShotVFX() { Instantiate("Gunshot")->SetParent(&object); }
void CharacterController::GunShotVFXHidden() { Instantiate("GunshotHidden")->SetParent(&object); }

}  // namespace sorvane
