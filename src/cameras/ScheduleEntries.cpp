/*
 * Passes a scheduled effect to the camera manager and finishes at once, so the schedule goes on
 * while the effect runs; connectors only describe themselves here.
 */
#include "cameras/ScheduleEntries.h"

#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"

namespace sorvane {

std::string ConnectorTask::ToString() const {
  return (WaitForPreviousTaskToFinish ? "and afterwards" : "and simultaneously") +
         (HasDelay() ? fmt::format(" after a delay of {} seconds", Delay) : "");
}

Routine ScheduledParallelTask::TaskRoutine(CameraPivot&) {
  Find<CameraManager>()->StartParallelTask(interpolatedParallelTask_);
  co_return;
}

}  // namespace sorvane
