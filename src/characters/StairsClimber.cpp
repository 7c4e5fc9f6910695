/*
 * Moves the player between the floor and a flight of stairs by setting the position directly. On
 * the floor, Approach picks an end from those whose triggers have reported the player, and
 * TryToMount puts the player on once that end's check is touched. From then on Climb reads the
 * input, advances along the flight and dismounts at the end ahead. Approach must come before
 * TryToMount, and Climb and FaceTheWay need currentStairs to be set.
 */
#include "characters/StairsClimber.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterOrientation.h"
#include "characters/PlayerController.h"
#include "characters/PlayerInputHandler.h"
#include "characters/Stairs.h"

namespace sorvane {
namespace {

/// How the player climbs at a walk and at a run. Side stairs are two wide for one high.
struct Pace {
  Vec2 onSideStairs;
  float onFrontStairs;
  /// How far beyond the end of side stairs the player is put down.
  float stepOff;
  float cameraLead;
  void (CharacterAnimation::*upSide)(), (CharacterAnimation::*downSide)();
  void (CharacterAnimation::*upFront)(), (CharacterAnimation::*downFront)();
};

constexpr Pace kWalk{.onSideStairs = {2, 1},
                     .onFrontStairs = 1.5f,
                     .stepOff = 0.0625f,
                     .cameraLead = PlayerController::kWalkingCameraLead,
                     .upSide = &CharacterAnimation::StartWalkingUpSideStairs,
                     .downSide = &CharacterAnimation::StartWalkingDownSideStairs,
                     .upFront = &CharacterAnimation::StartWalkingUpFrontStairs,
                     .downFront = &CharacterAnimation::StartWalkingDownFrontStairs};

// Both parts of onSideStairs are 1.875 times those of kWalk, so the slope stays the same.
constexpr Pace kRun{.onSideStairs = {3.75f, 1.875f},
                    .onFrontStairs = 4,
                    .stepOff = 0.25f,
                    .cameraLead = PlayerController::kRunningCameraLead,
                    .upSide = &CharacterAnimation::StartRunningUpSideStairs,
                    .downSide = &CharacterAnimation::StartRunningDownSideStairs,
                    .upFront = &CharacterAnimation::StartRunningUpFrontStairs,
                    .downFront = &CharacterAnimation::StartRunningDownFrontStairs};

}  // namespace

void StairsClimber::EnterStairsRange(StairsTopBottom& end) { endsInRange.emplace_back(end); }

void StairsClimber::LeaveStairsRange(StairsTopBottom& end) {
  std::erase(endsInRange, &end);
  if (approachedEnd == &end) approachedEnd = nullptr;
}

// endsInRange stays, since it follows the triggers and the player may still stand in them.
void StairsClimber::ResetStairsValues() {
  currentStairs = nullptr;
  approachedEnd = nullptr;
}

bool StairsClimber::IsLeftOf(const StairsTopBottom& end) const { return player.Position().x < end.Position().x; }

// A top end is asked for with down and a bottom end with up, so on a landing between two flights
// the input tells them apart. If several fit, the one entered first wins.
Ref<StairsTopBottom> StairsClimber::EndAskedFor(const PlayerInputHandler& input) const {
  for (const auto& end : endsInRange) {
    if (end && (end->bTop ? input.IsMovingDown() : input.IsMovingUp())) return end;
  }
  return {};
}

Ref<StairsTopBottom> StairsClimber::EndInTheWay(const PlayerInputHandler& input) const {
  for (const auto& end : endsInRange) {
    if (!end || end->IsBypassable()) continue;
    // A runner may be past the end's point by the time its check reports him.
    const bool leadsRight = end->bPlayerInBypassCheck ? !end->HasStepsToTheLeft() : IsLeftOf(*end);
    // With the end at x 4, its steps to the right and a runner at 4.1 inside the check, holding
    // right still picks this end; by position alone it would take left.
    if (leadsRight ? input.IsMovingRight() : input.IsMovingLeft()) return end;
  }
  return {};
}

bool StairsClimber::IsInputInConflict(const PlayerInputHandler& input) const {
  const auto end = EndAskedFor(input);
  if (!end) return false;
  const bool left = IsLeftOf(*end);
  const bool leadsAway = left ? input.IsMovingLeft() : input.IsMovingRight();
  // At the bottom of stairs that rise to the right, up with left from the left side is a conflict.
  // Up with right from the right side isn't, because right is also the way up the steps.
  const bool isBesideTheSteps = end->myStairs->SideStairsOrNot() && left == end->HasStepsToTheLeft();
  return leadsAway && !isBesideTheSteps;
}

std::optional<bool> StairsClimber::Approach(const PlayerInputHandler& input) {
  // Chosen anew on each call, so releasing the keys drops the end. An explicit up or down goes
  // before an end that merely blocks the way.
  approachedEnd = EndAskedFor(input);
  if (!approachedEnd) approachedEnd = EndInTheWay(input);
  if (!approachedEnd) return std::nullopt;
  return !IsLeftOf(*approachedEnd);
}

void StairsClimber::TryToMount() {
  if (!approachedEnd || !approachedEnd->bPlayerInBypassCheck) return;
  // Side stairs are climbed at a fixed slope, so starting off the end's x would shift the whole
  // path sideways.
  player.SetPosition({approachedEnd->Position().x, player.Position().y});
  currentStairs = std::exchange(approachedEnd, nullptr)->myStairs;
}

void StairsClimber::Climb(const PlayerInputHandler& input) {
  player.PlayerRigid->isKinematic = true;
  player.SetMovementSpeed(0);
  const Heading heading = HeadingOf(input);
  if (heading == Heading::None) return player.Stop();

  const bool up = heading == Heading::Up;
  Advance(up, input.IsSprinting);
  const auto end = up ? currentStairs->Top() : currentStairs->Bottom();
  // By height as well: stairs a little off the usual slope must not lead into the sky.
  const bool isPast = up == (player.Position().y >= end->Position().y);
  // Only the end ahead counts, so the one just mounted doesn't put the player off again at once.
  // Level with the top is past it, but the bottom is passed only below its height.
  if (end->IsPlayerInRange() || isPast) Dismount(*end, input.IsSprinting);
}

StairsClimber::Heading StairsClimber::HeadingOf(const PlayerInputHandler& input) const {
  const bool sideways = input.moveVector.x != 0;
  if (sideways && currentStairs->SideStairsOrNot()) {
    return input.IsMovingRight() == currentStairs->AscendingOrNot() ? Heading::Up : Heading::Down;
  }
  if (input.IsMovingUp()) return Heading::Up;
  // Sideways gets here only on front stairs. On a flight 3 high the range is 0.6: at 0.5 above the
  // bottom it leads down, at 2.5 up, and halfway the player stops.
  if (input.IsMovingDown() || (sideways && IsNearBottom())) return Heading::Down;
  return sideways && IsNearTop() ? Heading::Up : Heading::None;
}

bool StairsClimber::IsNearTop() const {
  return currentStairs->Top()->Position().y < player.Position().y + currentStairs->CalculateExitRange();
}

bool StairsClimber::IsNearBottom() const {
  return player.Position().y - currentStairs->CalculateExitRange() < currentStairs->Bottom()->Position().y;
}

void StairsClimber::Advance(bool up, bool running) {
  const Pace& pace = running ? kRun : kWalk;
  CharacterAnimation& animation = *player.character->Animation;
  const float rise = up ? 1 : -1;
  if (currentStairs->SideStairsOrNot()) {
    // Walking down stairs that rise to the right for 0.02 seconds: rise and run are -1, and the
    // player moves by (-0.04, -0.02).
    const float run = currentStairs->AscendingOrNot() ? rise : -rise;
    player.character->Orientation->Look(run < 0);
    player.SetPlayerCameraLead(run * pace.cameraLead);
    std::invoke(up ? pace.upSide : pace.downSide, animation);
    player.object.Translate(Vec2(run, rise) * pace.onSideStairs * Time::Delta());
  } else {
    std::invoke(up ? pace.upFront : pace.downFront, animation);
    player.object.Translate({0, rise * pace.onFrontStairs * Time::Delta()});
  }
}

void StairsClimber::Dismount(const StairsTopBottom& end, bool running) {
  const float stepOff = currentStairs->SideStairsOrNot() ? (running ? kRun : kWalk).stepOff : 0;
  // Put down on the side away from the steps: a runner leaving a top end at x 8 with steps to the
  // left lands at 8.25.
  player.SetPosition(end.Position() + Vec2(end.HasStepsToTheLeft() ? stepOff : -stepOff, 0));
  player.PlayerRigid->isKinematic = false;
  currentStairs = nullptr;
  player.Stop();
}

void StairsClimber::FaceTheWay(const PlayerInputHandler& input) {
  if (currentStairs->SideStairsOrNot()) return;
  if (input.NotMovingNowAndWasLastMovingUp()) player.TurnTowardsBack();
  if (input.NotMovingNowAndWasLastMovingDown()) player.TurnTowardsFront();
}

}  // namespace sorvane
