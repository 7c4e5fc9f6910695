/*
 * Starts and restarts the traffic. Section borders and a time of day can arrive in either order,
 * and nothing is spawned until both are there. A restart ends the old repeating routine, builds
 * new rows with pools of their own, strews a first batch over the road once only, and then sends
 * in single cars. Cars already under way are left as they are.
 */
#include "world/CarSpawner.h"

#include "effects/Parallaxers.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneBindings.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Utils.h"

namespace sorvane {
namespace {

/// The share of the settings' traffic that is spawned.
constexpr float kTrafficMultiplier = 0.5f;
/// How far outside the outermost sections cars appear and vanish.
constexpr float kMargin = 40;
/// Those going right fly this much higher.
constexpr float kLaneDistance = 1.5f;

}  // namespace

void CarSpawner::Describe(Type<CarSpawner>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("spawnerSettings", &CarSpawner::spawnerSettings);
  type.Field("foregroundCarsTemplates", &CarSpawner::foregroundCarsTemplates);
  type.Field("closeCarsTemplates", &CarSpawner::closeCarsTemplates);
  type.Field("mediumDistanceCarsTemplates", &CarSpawner::mediumDistanceCarsTemplates);
  type.Field("farAwayCarsTemplates", &CarSpawner::farAwayCarsTemplates);
}

void CarSpawner::OnEngineSceneLoaded0(SceneBindings& bindings) {
  if (!bindings.sectionData) return;
  for (const float border : bindings.sectionData->ArAllSectionBorders()) {
    // Both borders start at 0, so the road always takes in the origin: sections from 10 to 50 give
    // 0 to 50, and with the margin -40 to 90.
    fLeftBorder = std::min(fLeftBorder, border);
    fRightBorder = std::max(fRightBorder, border);
  }
  fLeftCarBorder = fLeftBorder - kMargin;
  fRightCarBorder = fRightBorder + kMargin;
  bordersSet = true;
  RestartSpawning();
}

void CarSpawner::OnTimeOfDayChanged0(TimeOfDayChangedArgs args) {
  timeOfDay = args.next;
  RestartSpawning();
}

void CarSpawner::RestartSpawning() {
  if (!spawnerSettings || !bordersSet || !timeOfDay) return;
  const CarSpawnerValues& values = spawnerSettings->GetValues(*timeOfDay);
  // Has to end even if no row comes out of this, since SpawnCar needs at least one to pick from.
  StopAllRoutines();
  CreatePools(values);
  if (rows.empty()) return;
  if (!std::exchange(bStartingCarsSpawned, true)) SpawnFirstBatch(values);
  if (values.spawnFrequency <= 0) return;
  // A frequency of 0.5 gives an interval of 1 / (0.5 * 0.5) = 4. Zero is turned away above, as it
  // would be divided by here.
  StartRoutineRepeating(*this, [this] { SpawnCar(); }, 1, 1 / (values.spawnFrequency * kTrafficMultiplier));
}

void CarSpawner::CreatePools(const CarSpawnerValues& values) {
  const auto add = [&](const Asset<TemplatesSettings>& settings, int weight, Row row) {
    const auto templates = settings ? settings->GetValues(*timeOfDay).AllAssigned() : std::vector<Asset<Template>>{};
    if (templates.empty()) return;
    // The row only borrows the pool. The vector may move its unique pointers as it grows, but the
    // pools stay where they are.
    row.pool =
        pools.emplace_back(TemplateBasedObjectPool<Car>::RandomizedObjectPool(templates, values.numberOfCarsOnStart))
            .get();
    // With all four rows filled the list has six entries, so a row of weight 2 gets a third of the
    // cars.
    rows.insert(rows.end(), weight, row);
  };
  const auto layers = Find<Parallaxers>();
  rows.clear();
  add(foregroundCarsTemplates, 1, {values.foregroundCarsHeight, 60, 90, layers->Foreground});
  add(closeCarsTemplates, 2, {values.closebyCarsHeight, 25, 50, layers->BackgroundVeryFront});
  add(mediumDistanceCarsTemplates, 2, {values.mediumDistanceCarsHeight, 5, 10, layers->BackgroundMiddle});
  add(farAwayCarsTemplates, 1, {values.farAwayCarsHeight, 2, 5, layers->BackgroundBack});
}

void CarSpawner::SpawnFirstBatch(const CarSpawnerValues& values) {
  const int count =
      static_cast<int>(RoundHalfEven(kTrafficMultiplier * static_cast<float>(values.numberOfCarsOnStart)));
  for (int i = 0; i < count; ++i) {
    const auto car = SpawnCar();
    // Only x is drawn anew; y keeps the row and lane that SpawnCar chose.
    car->SetPosition({Random::Range(fLeftCarBorder, fRightCarBorder), car->Position().y});
  }
}

Ref<Car> CarSpawner::SpawnCar() {
  const bool rightwards = Random::Value() >= 0.5f;
  const Row row = Utils::OneAtRandom(rows);
  const auto car = row.pool->GetInstance();
  car->SetFlipped(!rightwards);
  car->crossing = {.BLeftToRight = rightwards,
                   .FSpeed = static_cast<float>(Random::Range(row.minSpeed, row.speedLimit)),
                   .FDespawnPosition = rightwards ? fRightCarBorder : fLeftCarBorder};
  car->object.SetParent(row.layer ? row.layer.Get() : &object);
  car->SetPosition(rightwards ? Vec2(fLeftCarBorder, row.height + kLaneDistance) : Vec2(fRightCarBorder, row.height));
  return car;
}

}  // namespace sorvane
