/*
 * Turns the calls of a fluent chain into entries of the manager's task list. The builders keep no
 * list of their own: each holds only a reference to the manager, so entries are appended in the
 * order the chain is written, and nothing runs until the manager is told to execute. The return
 * types enforce the grammar: a step yields a connector, a connector yields a scheduler for the
 * next step, and a follow yields just a finalizer. Zooms and shakes are wrapped as parallel tasks,
 * while skips, pans and follows enter the list directly.
 */
#include "cameras/CameraSchedule.h"

#include "cameras/CameraManager.h"
#include "cameras/CameraTargets.h"
#include "cameras/MoveTasks.h"
#include "cameras/ScheduleEntries.h"
#include "cameras/ShakeTask.h"
#include "cameras/ZoomTask.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "scenes/SceneBindings.h"

namespace sorvane {

using enum InterpolationConstraint;

// Reads the scene's targets while the chain is being written, so the bindings must exist by then,
// not just when the step runs.
CameraDestination::CameraDestination(int cameraTargetIndex)
    : position((*SceneBindings::Instance()->cameraTargets)[cameraTargetIndex]) {}

void CamTasksFinalizer::Execute() const { parent_.ExecuteSchedule(); }
Routine CamTasksConnector::ExecuteAndWaitFor() const { return parent_.ExecuteAndWaitForSchedule(); }

CamTasksScheduler CamTasksConnector::AndAfterwards() const { return AndAfterwardsWithDelay(0); }
CamTasksScheduler CamTasksConnector::AndSimultaneously() const { return AndSimultaneouslyWithDelay(0); }

// The delay counts from the end of the previous step: after a pan of 4 s, a delay of 1.5 starts
// the next step about 5.5 s after the pan began.
CamTasksScheduler CamTasksConnector::AndAfterwardsWithDelay(float delay) const {
  parent_.AddToSchedule(std::make_shared<ConnectorTask>(true, delay));
  return CamTasksScheduler(parent_);
}

// Here the delay counts from the start of the previous step: with 1.5, the next step joins a 4 s
// pan after 1.5 s, while the pan goes on.
CamTasksScheduler CamTasksConnector::AndSimultaneouslyWithDelay(float delay) const {
  parent_.AddToSchedule(std::make_shared<ConnectorTask>(false, delay));
  return CamTasksScheduler(parent_);
}

CamTasksConnector CamTasksScheduler::Add(std::shared_ptr<IScheduleCamTask> task) const {
  parent_.AddToSchedule(std::move(task));
  return CamTasksConnector(parent_);
}

CamTasksConnector CamTasksScheduler::SkipToPosition(CameraDestination target) const {
  return Add(std::make_shared<SkipPosTask>(target.position));
}

// Hands over the target object where SkipToPosition hands over a point, so a character that walks
// on before the step starts is still met. The character itself must exist when the step is added.
CamTasksConnector CamTasksScheduler::SkipToCharacter(Ref<CharacterController> targetCharacter) const {
  return Add(std::make_shared<SkipPosTask>(targetCharacter->cameraTarget));
}

CamTasksConnector CamTasksScheduler::SkipToPlayer() const { return SkipToCharacter(Find<PlayerController>()); }

CamTasksConnector CamTasksScheduler::SkipToZoomLevel(ZoomLevel targetZoomLevel) const {
  return Add(std::make_shared<SkipZoomTask>(targetZoomLevel));
}

// The destination is a copied point, so a pan to a moving object ends where the object was when
// the step was added.
CamTasksConnector CamTasksScheduler::Pan(CameraDestination target, InterpolationMode mode,
                                         InterpolationConstraint constraint, float constraintValue,
                                         bool allowPrematureTermination) const {
  return Add(std::make_shared<PanTask>(target.position,
                                       TaskPace{mode, constraint, constraintValue, allowPrematureTermination}));
}

// In a call such as PanLinearWithDuration(3, 2), the 3 converts to a camera target index and the 2
// is a time in seconds.
CamTasksConnector CamTasksScheduler::PanLinearWithDuration(CameraDestination target, float duration) const {
  return Pan(target, InterpolationMode::Lerp, Duration, duration);
}

CamTasksConnector CamTasksScheduler::PanSmoothWithDuration(CameraDestination target, float duration) const {
  return Pan(target, InterpolationMode::SmootherStep, Duration, duration);
}

CamTasksConnector CamTasksScheduler::Zoom(ZoomLevel targetZoomLevel, InterpolationMode mode,
                                          InterpolationConstraint constraint, float constraintValue,
                                          bool allowPrematureTermination) const {
  const TaskPace pace{mode, constraint, constraintValue, allowPrematureTermination};
  // The schedule's list holds only IScheduleCamTask entries, so the zoom needs the wrapper to take
  // its place between connectors.
  return Add(std::make_shared<ScheduledParallelTask>(std::make_shared<ZoomTask>(parent_, targetZoomLevel, pace)));
}

CamTasksConnector CamTasksScheduler::ZoomLinearWithDuration(ZoomLevel targetZoomLevel, float duration) const {
  return Zoom(targetZoomLevel, InterpolationMode::Lerp, Duration, duration);
}

CamTasksConnector CamTasksScheduler::ZoomSmoothWithDuration(ZoomLevel targetZoomLevel, float duration) const {
  return Zoom(targetZoomLevel, InterpolationMode::SmootherStep, Duration, duration);
}

CamTasksConnector CamTasksScheduler::Shake(float intensity, float duration, float onset, float damping) const {
  return Add(std::make_shared<ScheduledParallelTask>(std::make_shared<ShakeTask>(intensity, duration, onset, damping)));
}

// The connector that Add returns is cut down to its base class here, which is what keeps a chain
// from going on after a follow.
CamTasksFinalizer CamTasksScheduler::Follow(Ref<Object> target, float followSpeed) const {
  return Add(std::make_shared<FollowTask>(parent_, target, followSpeed, false));
}

CamTasksFinalizer CamTasksScheduler::FollowCharacter(Ref<CharacterController> target, float followSpeed,
                                                     bool smooth) const {
  return Add(std::make_shared<FollowTask>(parent_, target->cameraTarget, followSpeed, smooth));
}

CamTasksFinalizer CamTasksScheduler::FollowTarget(Ref<Object> target, std::optional<float> followSpeed) const {
  return Follow(target, followSpeed.value_or(CameraManager::DefaultTargetFollowSpeed));
}

CamTasksFinalizer CamTasksScheduler::FollowNpc(Ref<NpcController> target) const {
  return FollowCharacter(target, CameraManager::DefaultNpcFollowSpeed, false);
}

// The linear speed is passed along even when the follow is smooth.
CamTasksFinalizer CamTasksScheduler::FollowPlayer(bool smooth) const {
  return FollowPlayer(CameraManager::DefaultPlayerLinearFollowSpeed, smooth);
}

CamTasksFinalizer CamTasksScheduler::FollowPlayer(float followSpeed, bool smooth) const {
  return FollowCharacter(Find<PlayerController>(), followSpeed, smooth);
}

}  // namespace sorvane
