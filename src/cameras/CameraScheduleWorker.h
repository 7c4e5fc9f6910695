// Runs one executed schedule, from the next frame on. Destroying it cancels the schedule.
#pragma once

#include "Game.h"
#include "cameras/CameraManager.h"
#include "cameras/CameraTask.h"

namespace sorvane {

class CameraScheduleWorker : public Component {
 public:
  /// With the step, and whether it runs in parallel (never, from here).
  static inline Event<ICameraTask&, bool> OnCameraTaskExecutionStarted;

  void AssignTasks(CameraTaskList tasks) { scheduledTasks_ = std::move(tasks); }
  const CameraTaskList& ScheduledTasks() const { return scheduledTasks_; }

  bool InProgress = true;
  Vec2 PivotPositionBeforeSchedule;
  Ref<IScheduleCamTask> LastActivatedTask;
  Ref<IScheduleCamTask> SecondToLastActivatedTask;

 private:
  void OnCreated() override;
  void OnStarted() override { StartRoutine(Run()); }
  void OnDestroyed() override;
  Routine Run();
  Routine ProcessSchedule();

  Ref<CameraPivot> pivot_;
  CameraTaskList scheduledTasks_;
  /// The steps started so far.
  CameraTaskList processingTasks_;
};

}  // namespace sorvane
