/*
 * Sends a cable car across the background at intervals, in a random direction. The spawner places
 * each car at one end and hands it a crossing; the car then advances by itself, destroys itself at
 * the end and switches its lights with the time of day.
 */
#include "world/CableCar.h"

#include "effects/Parallaxers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

/// How far to either side of the rails the cars travel, and how far above them.
constexpr Vec2 kReach{80, 4.35f};
constexpr float kSecondsUntilFirstCar = 10;

}  // namespace

void CableCar::OnCreated() {
  // The event reports changes only, so the present time of day is read first.
  SwitchLights(SceneHandler::Instance()->CurrentTimeOfDay());
  SceneHandler::OnTimeOfDayChanged.Subscribe(this, [this](TimeOfDayChangedArgs args) { SwitchLights(args.next); });
}

void CableCar::SwitchLights(TimeOfDay timeOfDay) {
  for (const auto& light : lights) light->SetActive(IsNighttime(timeOfDay));
}

void CableCar::OnUpdate() {
  if (crossing.Advance(object)) object.Destroy();
}

void CableCarSpawner::Describe(Type<CableCarSpawner>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("templatesSettings", &CableCarSpawner::templatesSettings);
  type.Field("fSpeed", &CableCarSpawner::fSpeed);
  type.Field("fSpawnFrequency", &CableCarSpawner::fSpawnFrequency);
}

void CableCarSpawner::OnStorySceneLoaded0(ISceneDirector& /*director*/) {
  // Stops the timer of the previous scene, which would otherwise run beside the new one and double
  // the cars.
  StopAllRoutines();
  goRails = FindObjectWithTag(Tags::CCRails);
  if (goRails) StartRoutineRepeating(*this, [this] { SpawnCableCar(); }, kSecondsUntilFirstCar, fSpawnFrequency);
}

void CableCarSpawner::SpawnCableCar() {
  const TimeOfDay timeOfDay = SceneHandler::Instance()->CurrentTimeOfDay();
  const auto templates = templatesSettings->GetValues(timeOfDay).AllAssigned();
  // With no template for this time of day the turn is skipped; the timer goes on.
  if (templates.empty()) return;

  const bool rightwards = Random::Value() >= 0.5f;
  // The sign sets both ends. With rails at x = 10, a car heading right starts at -70 and ends at
  // 90, and one heading left the reverse.
  const float reach = rightwards ? kReach.x : -kReach.x;
  const Vec2 rails = goRails->Position();
  // Only the first assigned template is used.
  const auto car = Instantiate(templates.front(), {.parent = Find<Parallaxers>()->BackgroundVeryBack.Get(),
                                                   .position = rails + Vec2(-reach, kReach.y)});
  car->Get<CableCar>()->crossing = {.BLeftToRight = rightwards, .FSpeed = fSpeed, .FDespawnPosition = rails.x + reach};
  car->Get<SpriteRenderer>()->flipX = rightwards;
  // By day this isn't needed, as the lights are off then.
  if (IsNighttime(timeOfDay)) car->Child(rightwards ? 0 : 1).SetActive(false);
}

}  // namespace sorvane
