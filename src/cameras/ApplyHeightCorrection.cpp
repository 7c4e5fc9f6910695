/*
 * Moves its object's local height towards the one that belongs to the current zoom level, a step
 * each frame. The start of a zoom only sets the speed, while a skipped zoom sets the height
 * directly.
 */
#include "cameras/ApplyHeightCorrection.h"

#include "cameras/CameraEffectsWorker.h"
#include "cameras/CameraManager.h"
#include "cameras/ZoomTask.h"

namespace sorvane {

void ApplyHeightCorrection::OnCreated() {
  cameraManager_ = Find<CameraManager>();
  CameraEffectsWorker::OnParallelCameraTaskStarted.Subscribe(this, &ApplyHeightCorrection::OnZoomStarted);
  SkipZoomTask::OnZoomLevelChanged.Subscribe(this, &ApplyHeightCorrection::OnSkippedToZoomLevel);
}

void ApplyHeightCorrection::OnZoomStarted(IParallelCamTask& task) {
  const auto* zoom = dynamic_cast<ZoomTask*>(&task);
  // A zoom without duration would divide by zero below; the earlier speed stays.
  if (!zoom || zoom->CalculateDuration() <= 0) return;
  // A lift of 3 units during a zoom of 1.5 seconds gives a speed of 2.
  speed_ = Distance(object.LocalPosition().y, CameraHeight(zoom->TargetZoomLevel)) / zoom->CalculateDuration();
}

void ApplyHeightCorrection::OnUpdate() {
  const float height = object.LocalPosition().y, wanted = CameraHeight(cameraManager_->CurrentZoomLevel);
  if (height != wanted) SetHeight(MoveTowards(height, wanted, speed_ * Time::Delta()));
}

}  // namespace sorvane
