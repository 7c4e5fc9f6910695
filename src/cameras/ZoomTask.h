// Changes of the zoom level: gradual, as an effect, or at once, as a step of a schedule.
#pragma once

#include "Game.h"
#include "cameras/CameraTask.h"
#include "cameras/PpcRestrictor.h"
#include "cameras/TaskPace.h"
#include "cameras/ZoomLevel.h"

namespace sorvane {

class ZoomTask final : public IInterpolatedParallelTask {
 public:
  /// With the starting and the target level. A zoom that is replaced or cancelled reports no end.
  static inline Event<ZoomLevel, ZoomLevel> OnZoomStarted;
  static inline Event<ZoomLevel, ZoomLevel> OnZoomEnded;

  ZoomTask(CameraManager& cameraManager, ZoomLevel targetZoomLevel, TaskPace pace);

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return pace_.Description("Zoom", TargetZoomLevel); }
  void Interrupt() override;
  /// From the camera's present size.
  float CalculateDuration() const;

  const ZoomLevel TargetZoomLevel;

 private:
  Ref<CameraManager> cameraManager_;
  TaskPace pace_;
  Interpolation1 backingInterpolation_;
  PpcHold ppc_;
};

class SkipZoomTask final : public IScheduleCamTask {
 public:
  static inline Event<ZoomLevel> OnZoomLevelChanged;

  explicit SkipZoomTask(ZoomLevel targetZoomLevel) : TargetZoomLevel(targetZoomLevel) {}

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return fmt::format("Skip to {}", TargetZoomLevel); }
  void Apply() const;

  const ZoomLevel TargetZoomLevel;
};

}  // namespace sorvane
