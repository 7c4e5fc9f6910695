/*
 * Runs the routines that decide what an extra does next. A stroller waits for a shared counter
 * that is refilled every frame, spends one from it, and then stands or walks to a random point
 * until it is time to decide again. The subclasses supply only the range; a stationary extra sets
 * its pose once and is done.
 */
#include "characters/StrollBehaviours.h"

#include "characters/CharacterIdle.h"
#include "characters/ExtraController.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"

namespace sorvane {
namespace {

constexpr float kWalkingProbability = 0.3f;
constexpr float kTooClose = 1.5f;

}  // namespace

Routine RandomStrollBehaviour::RunBehaviour() {
  const auto npcs = FindAll<NpcController>();
  principals.assign(npcs.begin(), npcs.end());
  principals.emplace_back(Find<PlayerController>());
  const auto budget = Find<ExtraBehaviourResourceManager>();
  MaybeTurnAround();

  while (IsEnabled()) {
    while (budget->AvailableMakeDecisionResources <= 0) co_await NextFrame();
    // Spent before the first wait, so that another stroller resumed in the same frame finds it
    // gone.
    --budget->AvailableMakeDecisionResources;
    co_await MakeDecision();
  }
}

Routine RandomStrollBehaviour::MakeDecision() {
  if (controller->character->Idle->IsIdling()) {
    co_await Seconds(2);
  } else if (!IsInTheWay() && Random::Value() > kWalkingProbability) {
    // Reached in about seven of ten decisions, but not while a principal is nearer than 1.5, since
    // being in the way rules out standing.
    controller->Stop();
    co_await Seconds(5);
  } else {
    const LevelSpecs range = MovementRange();
    co_await controller->WalkTo({Random::Range(range.leftBorder, range.rightBorder), range.levelHeight});
  }
}

bool RandomStrollBehaviour::IsInTheWay() const {
  return std::ranges::any_of(
      principals, [this](const auto& other) { return other && Distance(other->Position(), Position()) < kTooClose; });
}

void BackgroundStrollBehaviour::Describe(Type<BackgroundStrollBehaviour>& type) {
  type.Field("movementRangeLeftBorderMarker", &BackgroundStrollBehaviour::movementRangeLeftBorderMarker);
  type.Field("movementRangeRightBorderMarker", &BackgroundStrollBehaviour::movementRangeRightBorderMarker);
}

LevelSpecs BackgroundStrollBehaviour::MovementRange() const {
  return {.levelHeight = object.LocalPosition().y,
          .leftBorder = movementRangeLeftBorderMarker->LocalPosition().x,
          .rightBorder = movementRangeRightBorderMarker->LocalPosition().x};
}

void StationaryBehaviour::Describe(Type<StationaryBehaviour>& type) {
  type.Field("randomizeOrientation", &StationaryBehaviour::randomizeOrientation);
  type.Field("sitting", &StationaryBehaviour::sitting);
}

Routine StationaryBehaviour::RunBehaviour() {
  if (randomizeOrientation) MaybeTurnAround();
  if (sitting) controller->SitDown();
  // Nothing here waits, so co_return is what makes this a coroutine.
  co_return;
}

}  // namespace sorvane
