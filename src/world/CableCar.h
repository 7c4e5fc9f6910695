// The cable cars that glide along the object tagged "CCRails" in the far distance.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"
#include "scenes/SpawnerSettings.h"
#include "world/Crossing.h"

namespace sorvane {

/// Removes itself on the far side. Its first two children are the lamps that go dark heading right and heading left.
class CableCar : public Component {
 public:
  static void Describe(Type<CableCar>& type) { type.Field("lights", &CableCar::lights); }

  Crossing crossing;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void SwitchLights(TimeOfDay timeOfDay);

  std::vector<Ref<Object>> lights;
};

class CableCarSpawner : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<CableCarSpawner>& type);

  Asset<TemplatesSettings> templatesSettings;
  float fSpeed = 4;
  /// Seconds between two cars.
  float fSpawnFrequency = 60;

 private:
  void OnStorySceneLoaded0(ISceneDirector& director) override;
  void SpawnCableCar();

  Ref<Object> goRails;
};

}  // namespace sorvane
