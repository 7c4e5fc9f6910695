/*
 * Sends the camera to one random point after another around its starting place, then back there.
 * Only the local position changes, so movement of the camera's parent carries on underneath.
 * Interrupt has to undo by itself what the routine can no longer finish.
 */
#include "cameras/ShakeTask.h"

#include "cameras/CameraPivot.h"
#include "engine/graphics/Camera.h"
#include "input/InputDeviceFeatures.h"
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

constexpr float kShakeSpeed = 100;
constexpr float kRumbleStrength = 0.5f;

void StopVibrating() {
  if (const auto device = Find<InputDeviceFeatures>()) device->StopVibrating();
}

}  // namespace

Vec2 ShakeTask::RandomizePosition(Vec2 center, float distance) {
  // The square root evens out the spread over the area: a random value of 0.25 gives half the
  // distance, and the circle of that radius holds a quarter of the area.
  const float radius = std::sqrt(Random::Value()) * distance;
  return center + Rotated({radius, 0}, Random::Range(0.f, 360.f));
}

float ShakeTask::CurrentIntensity(float elapsedTime) const {
  // With an intensity of 0.2 and an onset of 0.5, the shake has reached 0.1 after 0.25 seconds. An
  // onset of 0 never gets to this division, as elapsed time starts at 0.
  if (elapsedTime < onset_) return elapsedTime / onset_ * intensity_;
  if (elapsedTime > duration_ - damping_) return (duration_ - elapsedTime) / damping_ * intensity_;
  return intensity_;
}

Routine ShakeTask::TaskRoutine(CameraPivot& pivot) {
  inProgress_ = true;
  camera_ = pivot.Camera->object;
  origin_ = camera_->LocalPosition();
  if (const auto device = Find<InputDeviceFeatures>()) device->StartVibrating(kRumbleStrength);

  for (float elapsed = 0; elapsed < duration_;) {
    const float stepStart = Time::Now();
    co_await MoveCameraTo(RandomizePosition(origin_, CurrentIntensity(elapsed)));
    // A tiny step takes no frame, and during a pause no time passes for it either.
    if (Time::Delta() == 0) co_await NextFrame();
    elapsed += Time::Delta() + (Time::Now() - stepStart);
  }

  StopVibrating();
  co_await MoveCameraTo(origin_);
  inProgress_ = false;
}

Routine ShakeTask::MoveCameraTo(Vec2 position) {
  return Interpolation2().LerpWithSpeed(position, kShakeSpeed).Apply(camera_->LocalPosition(), [this](Vec2 step) {
    camera_->SetLocalPosition(step);
  });
}

void ShakeTask::Interrupt() {
  // A shake that has not begun has no origin to restore, and one that has ended must not silence
  // another's rumble.
  if (!std::exchange(inProgress_, false)) return;
  if (camera_) camera_->SetLocalPosition(origin_);
  StopVibrating();
}

}  // namespace sorvane
