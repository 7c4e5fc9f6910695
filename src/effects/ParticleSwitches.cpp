/*
 * Turns effects on and off from three sources. A trigger follows the camera's collider, a named
 * method lets content start a system, and a gate sets its whole object's activity from the video
 * settings. The gate is driven by events, as it has no per-frame check.
 */
#include "effects/ParticleSwitches.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {

void ParticlesTrigger::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::MainCamera)) Switch(true);
}

void ParticlesTrigger::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::MainCamera)) Switch(false);
}

void ParticlesTrigger::Switch(bool on) {
  // Without a particle system at or above the trigger, nothing happens.
  if (const auto particles = object.GetInParents<ParticleSystem>()) on ? particles->Play() : particles->Stop();
}

void PlayParticleEffect::Describe(Type<PlayParticleEffect>& type) {
  type.Method("PlayParticleSystem", &PlayParticleEffect::PlayParticleSystem);
}

void PlayParticleEffect::PlayParticleSystem() { Get<ParticleSystem>()->Play(); }

void VideoSettingGate::OnCreated() {
  const auto apply = [this](const GameSettings& settings) { object.SetActive(IsAllowed(settings)); };
  SettingsManager::OnNewSettingsLoaded.Subscribe(this, apply);
  SettingsManager::OnVideoSettingsConfirmed.Subscribe(this, apply);

  // These events do not carry the settings, so the current ones are looked up. The generic
  // parameter lets one handler serve all three.
  const auto applyCurrent = [this](const auto&) { ApplyCurrentSettings(); };
  SceneHandler::OnStorySceneLoaded.Subscribe(this, applyCurrent);
  SceneHandler::OnWeatherChanged.Subscribe(this, applyCurrent);
  SceneHandler::OnTimeOfDayChanged.Subscribe(this, applyCurrent);
}

void VideoSettingGate::ApplyCurrentSettings() {
  // While there are no settings yet, the object keeps the activity it has.
  if (const auto settings = SettingsManager::CurrentSettings()) object.SetActive(IsAllowed(*settings));
}

}  // namespace sorvane
