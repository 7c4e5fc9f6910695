// Keeps traffic flowing in four rows, each on its own parallax layer, as densely as the time of day asks.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"
#include "scenes/SpawnerSettings.h"
#include "world/Car.h"

namespace sorvane {

class CarSpawner : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<CarSpawner>& type);

  Asset<CarSpawnerSettings> spawnerSettings;
  Asset<TemplatesSettings> foregroundCarsTemplates, closeCarsTemplates, mediumDistanceCarsTemplates,
      farAwayCarsTemplates;

 private:
  /// One row of traffic at the current time of day.
  struct Row {
    float height = 0;
    /// Whole units a second; the limit is never reached.
    int minSpeed = 0, speedLimit = 0;
    Ref<Object> layer;
    IObjectPool<Car>* pool = nullptr;
  };

  void OnEngineSceneLoaded0(SceneBindings& bindings) override;
  void OnTimeOfDayChanged0(TimeOfDayChangedArgs args) override;
  void RestartSpawning();
  void CreatePools(const CarSpawnerValues& values);
  void SpawnFirstBatch(const CarSpawnerValues& values);
  Ref<Car> SpawnCar();

  /// Those of earlier times of day are kept too, for the cars that are still under way.
  std::vector<std::unique_ptr<IObjectPool<Car>>> pools;
  /// A row that is listed twice gets twice the cars.
  std::vector<Row> rows;
  /// The outermost borders of the sections, and those of the road beyond them.
  float fLeftBorder = 0, fRightBorder = 0;
  float fLeftCarBorder = 0, fRightCarBorder = 0;
  std::optional<TimeOfDay> timeOfDay;
  bool bordersSet = false;
  bool bStartingCarsSpawned = false;
};

}  // namespace sorvane
