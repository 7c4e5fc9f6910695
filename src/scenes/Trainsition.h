// The parts of the engine scene "Trainsition": a carriage that stands still while scenery rushes past.
#pragma once

#include "utility/ObjectPool.h"

namespace sorvane {

/// Readies the player for the ride.
class TrainsitionSceneManager : public Component {
  void OnCreated() override;
  Routine StartNextSceneWithDelay();
};

/// One piece of scenery. It moves right until it crosses its despawn line.
class TrainsitionElement : public Component, public IPooledObject<TrainsitionElement> {
 public:
  static void Describe(Type<TrainsitionElement>& type);

  void Activate() override;
  void Deactivate() override;
  void ReleaseToPool() { OwnerPool->ReleaseInstance(this); }

  float despawnXPosition = 0;
  bool bBuilding = false;

 private:
  Routine Move();
};

/// Stands where the scenery enters the view.
class TrainsitionSpawner : public Component {
 public:
  static void Describe(Type<TrainsitionSpawner>& type);

  void SpawnTrainsitionElement() { Spawn(*trainsitionElements, "trainsition element"); }
  void SpawnTrackElement() { Spawn(*trackElements, "track element"); }
  void SpawnBuilding() { Spawn(*buildings, "building").SetParent(buildingParent.Get()); }

 private:
  using Pool = TemplateBasedObjectPool<TrainsitionElement>;

  void OnCreated() override;
  void OnStarted() override;
  Object& Spawn(Pool& pool, std::string_view kind);

  Pool::Templates trainsitionElementTemplates, trackElementTemplates, buildingTemplates;
  std::unique_ptr<Pool> trainsitionElements, trackElements, buildings;
  Ref<Object> buildingParent;
};

}  // namespace sorvane
