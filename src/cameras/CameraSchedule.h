// The fluent builders of a camera schedule: steps and connectors take turns until it is executed.
//
//   cameraManager->BeginSchedule().SkipToPosition(3).AndAfterwards().PanSmoothWithDuration(5, 4).Execute();
#pragma once

#include "Game.h"
#include "cameras/ZoomLevel.h"
#include "utility/Interpolation.h"

namespace sorvane {

class CameraManager;
class CamTasksScheduler;
class CharacterController;
class IScheduleCamTask;
class NpcController;

/// Where a step goes: a point, an object's position, or that of a numbered camera target, read when the step is added.
struct CameraDestination {
  CameraDestination(Vec2 point) : position(point) {}
  CameraDestination(float x, float y) : position(x, y) {}
  CameraDestination(const Object& target) : position(target.Position()) {}
  CameraDestination(const Ref<Object>& target) : position(target->Position()) {}
  CameraDestination(int cameraTargetIndex);

  Vec2 position;
};

/// After a follow, which has no end to wait for or go on from.
class [[nodiscard]] CamTasksFinalizer {
 public:
  explicit CamTasksFinalizer(CameraManager& manager) : parent_(manager) {}

  void Execute() const;

 protected:
  CameraManager& parent_;
};

class [[nodiscard]] CamTasksConnector : public CamTasksFinalizer {
 public:
  using CamTasksFinalizer::CamTasksFinalizer;

  /// The next step waits for the one just before it, and for no other.
  CamTasksScheduler AndAfterwards() const;
  CamTasksScheduler AndSimultaneously() const;
  CamTasksScheduler AndAfterwardsWithDelay(float delay) const;
  CamTasksScheduler AndSimultaneouslyWithDelay(float delay) const;

  /// Ends when every pan, zoom and shake of the schedule has, or the schedule is cancelled.
  Routine ExecuteAndWaitFor() const;
};

class [[nodiscard]] CamTasksScheduler {
 public:
  explicit CamTasksScheduler(CameraManager& manager) : parent_(manager) {}

  CamTasksConnector SkipToPosition(CameraDestination target) const;
  /// These two read the position when the step starts.
  CamTasksConnector SkipToCharacter(Ref<CharacterController> targetCharacter) const;
  CamTasksConnector SkipToPlayer() const;
  CamTasksConnector SkipToZoomLevel(ZoomLevel targetZoomLevel) const;

  /// A tween arrives a little early; unless it may end prematurely, the step waits out its duration.
  CamTasksConnector Pan(CameraDestination target, InterpolationMode mode, InterpolationConstraint constraint,
                        float constraintValue, bool allowPrematureTermination = false) const;
  CamTasksConnector PanLinearWithDuration(CameraDestination target, float duration) const;
  CamTasksConnector PanSmoothWithDuration(CameraDestination target, float duration) const;

  CamTasksConnector Zoom(ZoomLevel targetZoomLevel, InterpolationMode mode, InterpolationConstraint constraint,
                         float constraintValue, bool allowPrematureTermination = false) const;
  CamTasksConnector ZoomLinearWithDuration(ZoomLevel targetZoomLevel, float duration) const;
  CamTasksConnector ZoomSmoothWithDuration(ZoomLevel targetZoomLevel, float duration) const;

  CamTasksConnector Shake(float intensity, float duration, float onset, float damping) const;

  CamTasksFinalizer Follow(Ref<Object> target, float followSpeed) const;
  CamTasksFinalizer FollowCharacter(Ref<CharacterController> target, float followSpeed, bool smooth) const;
  CamTasksFinalizer FollowTarget(Ref<Object> target, std::optional<float> followSpeed = {}) const;
  CamTasksFinalizer FollowNpc(Ref<NpcController> target) const;
  CamTasksFinalizer FollowPlayer(bool smooth) const;
  CamTasksFinalizer FollowPlayer(float followSpeed, bool smooth) const;

 private:
  CamTasksConnector Add(std::shared_ptr<IScheduleCamTask> task) const;

  CameraManager& parent_;
};

}  // namespace sorvane
