/*
 * Moves the camera's pivot by a jump, a timed pan or an open-ended follow. The pan and the follow
 * are coroutines that can be abandoned between frames, so their pixel-grid hold is released both
 * at their normal end and in Interrupt; releasing twice does no harm. The follow measures how far
 * it moved the pivot in each frame and gives the grid back whenever the camera rests.
 */
#include "cameras/MoveTasks.h"

#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"

namespace sorvane {
namespace {

/// In world units a frame: a follow that moves less has come to rest.
constexpr float kLeastMovement = 0.001f;

/// One step of a critically damped spring whose pull is limited so that it settles at `maxSpeed`.
float Damped(float from, float to, float& velocity, float smoothTime, float maxSpeed) {
  const float stiffness = 2 / smoothTime, delta = Time::Delta();
  // Steady speed is stiffness * lag / 2. With a smoothTime of 0.5 and a maxSpeed of 4, stiffness
  // is 4 and lag at most 2, which gives 4 again.
  const float lag = std::clamp(from - to, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + stiffness * lag) * delta;
  const float decay = std::exp(-stiffness * delta);
  velocity = (velocity - stiffness * drift) * decay;
  const float next = from - lag + (lag + drift) * decay;
  // Passing the real target ends on it and drops the velocity, so the camera does not swing back.
  if ((to > from) != (next > to)) return next;
  velocity = 0;
  return to;
}

}  // namespace

Routine SkipPosTask::TaskRoutine(CameraPivot& pivot) {
  pivot.object.SetLocalPosition(TargetPosition());
  co_return;
}

Routine PanTask::TaskRoutine(CameraPivot& pivot) {
  inProgress_ = true;
  ppc_.Take();
  const float startTime = Time::Now();
  co_await pace_.TweenTo(targetPosition_).Apply(pivot.object.LocalPosition(), [&pivot](Vec2 position) {
    pivot.object.SetLocalPosition(position);
  });
  // A pan of 2 seconds whose tween ended after 1.8 still holds the step for 0.2, unless its pace
  // allows an early end.
  co_await WaitOutRest(pace_, startTime);
  ppc_.Release();
  inProgress_ = false;
}

void PanTask::Interrupt() {
  ICameraTask::Interrupt();
  ppc_.Release();
}

FollowTask::FollowTask(CameraManager& cameraManager, Ref<Object> target, float followSpeed, bool smooth)
    : Target(std::move(target)), cameraManager_(cameraManager), followSpeed_(followSpeed), smooth_(smooth) {}

std::string FollowTask::ToString() const {
  return fmt::format("Following {} at speed {}", Target ? Target->Name() : "nothing", cameraManager_->FollowSpeed);
}

Routine FollowTask::TaskRoutine(CameraPivot& pivot) {
  inProgress_ = true;
  // Approach reads the speed back from the manager every frame, so a later change there also
  // affects a follow under way.
  cameraManager_->FollowSpeed = followSpeed_;
  Vec2 velocity{0, 0};
  while (Target) {
    const Vec2 from = pivot.Position(), to = Target->Position();
    pivot.SetPosition({Approach(from.x, to.x, velocity.x, CameraManager::DefaultPlayerSmoothFollowSmoothTimeX),
                       Approach(from.y, to.y, velocity.y, CameraManager::DefaultPlayerSmoothFollowSmoothTimeY)});
    UpdatePpcRestriction(from, pivot.Position());
    co_await NextFrame();
  }
  ppc_.Release();
  inProgress_ = false;
}

float FollowTask::Approach(float from, float to, float& velocity, float smoothTime) const {
  const float speed = cameraManager_->FollowSpeed;
  return smooth_ ? Damped(from, to, velocity, smoothTime, speed) : MoveTowards(from, to, speed * Time::Delta());
}

void FollowTask::UpdatePpcRestriction(Vec2 camPosAtTheStartOfTheFrame, Vec2 camPosAtTheEndOfTheFrame) {
  if (Distance(camPosAtTheStartOfTheFrame, camPosAtTheEndOfTheFrame) > kLeastMovement) {
    // Take adds no second count while one is held, so it can be called on every moving frame.
    ppc_.Take();
  } else {
    ppc_.Release();
  }
}

void FollowTask::Interrupt() {
  ICameraTask::Interrupt();
  ppc_.Release();
}

}  // namespace sorvane
