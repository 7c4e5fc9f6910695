#include "cameras/ZoomTask.h"

#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"
#include "engine/graphics/Camera.h"
#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

void UpdateCameraBorders(ZoomLevel zoomLevel) {
  if (const auto sections = Find<LevelSectionManager>()) sections->UpdateCameraBorders(zoomLevel);
}

}  // namespace

ZoomTask::ZoomTask(CameraManager& cameraManager, ZoomLevel targetZoomLevel, TaskPace pace)
    : TargetZoomLevel(targetZoomLevel),
      cameraManager_(cameraManager),
      pace_(pace),
      backingInterpolation_(pace.TweenTo(CameraSize(targetZoomLevel))) {}

float ZoomTask::CalculateDuration() const {
  return backingInterpolation_.CalculateDuration(cameraManager_->SceneCam->orthographicSize);
}

Routine ZoomTask::TaskRoutine(CameraPivot&) {
  inProgress_ = true;
  const ZoomLevel starting = cameraManager_->CurrentZoomLevel;
  // The zoom that this one replaces may have left the camera between two levels, where it must stay for now.
  ppc_.Prolong();
  OnZoomStarted(starting, TargetZoomLevel);
  co_await NextFrame();

  // Taken while the old level is still the current one, which is the size that leaving the pixel grid gives the camera.
  ppc_.Take();
  UpdateCameraBorders(TargetZoomLevel);
  cameraManager_->CurrentZoomLevel = TargetZoomLevel;
  const float startTime = Time::Now();
  co_await backingInterpolation_.Apply(cameraManager_->SceneCam->orthographicSize,
                                       [this](float size) { cameraManager_->SetOrthographicSize(size); });
  ppc_.Release();
  cameraManager_->PixelPerfectCamRestrictor->SetAssetsPpu(PixelsPerUnit(TargetZoomLevel));

  co_await WaitOutRest(pace_, startTime);
  OnZoomEnded(starting, TargetZoomLevel);
  inProgress_ = false;
}

void ZoomTask::Interrupt() {
  ICameraTask::Interrupt();
  ppc_.Release();
}

Routine SkipZoomTask::TaskRoutine(CameraPivot&) {
  Apply();
  co_return;
}

void SkipZoomTask::Apply() const {
  const auto cameraManager = Find<CameraManager>();
  cameraManager->CurrentZoomLevel = TargetZoomLevel;
  cameraManager->ApplyZoomLevel();
  UpdateCameraBorders(TargetZoomLevel);
  OnZoomLevelChanged(TargetZoomLevel);
}

}  // namespace sorvane
