// What steers the rain's particle systems.
#pragma once

#include "Game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace sorvane {

/// The rain sets in properly after its first minute.
class RainEmission : public Component {
  void OnUpdate() override;

  float timer = 0;
  bool firstLoop = true;
};

/// Makes a drop splash, and perhaps fall on, as the tag of what it hits says.
class RainCollision : public Component {
 public:
  static void Describe(Type<RainCollision>& type);

  Ref<ParticleSystem> splashEffect, rainContinuation;

 private:
  void OnCreated() override;
};

/// A roof that keeps the rain out while the player is under it.
class CropRainWhileFadedOut : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Thins the rain out for small devices.
class RainParticlesByPlatform : public Component {
 public:
  static void Describe(Type<RainParticlesByPlatform>& type);

  bool disableOnSwitch = false;

 private:
  void OnStarted() override;
};

}  // namespace sorvane
