// Components that start and stop particles and reflections: by the camera's view, a clip's call, or the settings.
#pragma once

#include "Game.h"
#include "persistence/GameSettings.h"

namespace sorvane {

/// Plays the particle system at or above it while the camera's collider is in its trigger.
class ParticlesTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnStarted() override { Switch(false); }
  void Switch(bool on);
};

class PlayParticleEffect : public Component {
 public:
  static void Describe(Type<PlayParticleEffect>& type);

  void PlayParticleSystem();
};

/// Keeps its object active exactly while a video setting is on.
class VideoSettingGate : public Component {
  virtual bool IsAllowed(const GameSettings& settings) const = 0;
  void OnCreated() override;
  void OnStarted() override { ApplyCurrentSettings(); }
  void ApplyCurrentSettings();
};

class ParticlesDisabler : public VideoSettingGate {
  bool IsAllowed(const GameSettings& settings) const override { return settings.video.particles; }
};

class ReflectionsDisabler : public VideoSettingGate {
  bool IsAllowed(const GameSettings& settings) const override { return settings.video.reflections; }
};

}  // namespace sorvane
