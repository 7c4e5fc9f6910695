// A car of the background traffic. It drives straight across and goes back to its pool.
#pragma once

#include "scenes/TimeOfDay.h"
#include "utility/ObjectPool.h"
#include "world/Crossing.h"

namespace sorvane {

class Car : public Component, public IPooledObject<Car> {
 public:
  static void Describe(Type<Car>& type);

  void Activate() override;
  void Deactivate() override { object.SetActive(false); }
  void ReleaseToPool();
  /// Cars are drawn facing right.
  void SetFlipped(bool flipped);

  Crossing crossing;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;

  Ref<Object> headlights;
  float randVolMultiplier = 0.1f;
  float randPitchMultiplier = 0.05f;
  /// A car that has only just set off is not taken off the road.
  float protectedUntil = 0;
};

}  // namespace sorvane
