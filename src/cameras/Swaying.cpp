/*
 * Runs an endless routine of random sways while the component is enabled and its reference, the
 * player or the pivot, stands still. When that moves, the routine is stopped and each update
 * brings the object closer to the centre. Settings and scene changes decide whether the component
 * is enabled, which starts or cancels the swaying.
 */
#include "cameras/Swaying.h"

#include "cameras/CameraPivot.h"
#include "characters/PlayerParts.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

constexpr float kSwayStopDistance = 0.01f;
constexpr float kReturnSpeedWithPivot = 1;

}  // namespace

void Swaying::Describe(Type<Swaying>& type) {
  type.Field("radius", &Swaying::radius);
  type.Field("swayDuration", &Swaying::swayDuration);
  type.Field("pause", &Swaying::pause);
  type.Field("interval", &Swaying::interval);
  type.Field("returnSpeed", &Swaying::returnSpeed);
}

void Swaying::OnCreated() {
  playerMovement_ = Find<PlayerMovement>();
  defaultRadius_ = radius;
  defaultSwayDuration_ = swayDuration;
  // The generic parameter lets one handler serve all three events, whatever each of them passes.
  const auto update = [this](const auto&) { UpdateSwaySetting(); };
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, update);
  SettingsManager::OnNewSettingsLoaded.Subscribe(this, update);
  SettingsManager::OnVideoSettingsConfirmed.Subscribe(this, update);
}

void Swaying::UpdateSwaySetting() {
  // The rig outlives every scene's player.
  playerMovement_ = Find<PlayerMovement>();
  const auto settings = SettingsManager::CurrentSettings();
  const auto bindings = SceneBindings::Instance();
  // Missing settings or bindings count as a no, so the sway stays off until an event finds both.
  SetEnabled(settings && settings->video.cameraSway && bindings && bindings->CurrentSceneIsGameScene());
}

void Swaying::SetParameters(float newRadius, float newSwayDuration) {
  radius = newRadius;
  swayDuration = newSwayDuration;
}

void Swaying::ResetParameters() { SetParameters(defaultRadius_, defaultSwayDuration_); }

void Swaying::ActivateSwaying() { StartRoutine(Sway()); }

void Swaying::CancelSwaying() {
  StopAllRoutines();
  // Stopping the routine gives it no chance to clear the flag, and while the flag is set
  // SwayUnless starts no new sway.
  swaying_ = false;
}

Vec2 Swaying::Target(Phase phase) const {
  // Out and In both draw a point at exactly the radius, in any direction; only Reset means the
  // centre.
  return phase == Phase::Reset ? Vec2(0, 0) : Rotated({radius, 0}, Random::Range(0.f, 360.f));
}

void Swaying::OnUpdate() { SwayUnless(playerMovement_ && playerMovement_->IsMoving(), returnSpeed); }

void Swaying::SwayUnless(bool moving, float speedOfReturn) {
  if (moving) {
    CancelSwaying();
    // At the initial values, a radius of 0.125 and a return speed of 0.5, the way back takes at
    // most a quarter of a second.
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), Target(Phase::Reset), speedOfReturn * Time::Delta()));
  } else if (!IsSwaying()) {
    ActivateSwaying();
  }
}

Routine Swaying::Sway() {
  while (IsEnabled()) {
    swaying_ = true;
    Interpolation2 sway(kSwayStopDistance, false);
    // Both targets are drawn before the first leg starts, so a new radius shows from the next
    // round on.
    sway.Setup(Target(Phase::Out), InterpolationMode::SmootherStep, InterpolationConstraint::Duration, swayDuration,
               interval);
    sway.Setup(Target(Phase::In), InterpolationMode::SmootherStep, InterpolationConstraint::Duration, swayDuration,
               pause);
    const auto startFrame = Time::Frame();
    co_await sway.Apply(object.LocalPosition(), [this](Vec2 position) { object.SetLocalPosition(position); });
    // Without a radius or a pause, a sway takes no time.
    if (Time::Frame() == startFrame) co_await NextFrame();
  }
}

void CameraSwaying::OnCreated() {
  // The base call records the default parameters and subscribes to the events; without it the
  // settings would not reach this component.
  Swaying::OnCreated();
  pivot_ = Find<CameraPivot>();
}

// Replaces the player's movement with the pivot's, and the described returnSpeed with a fixed one.
void CameraSwaying::OnUpdate() { SwayUnless(pivot_->IsMoving, kReturnSpeedWithPivot); }

}  // namespace sorvane
