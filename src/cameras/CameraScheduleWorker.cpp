/*
 * Walks through a schedule in order, starting each step as a routine of its own and pausing only
 * where a connector asks for it. Once the last step has started, it waits for all the started ones
 * before it reports the schedule as done.
 */
#include "cameras/CameraScheduleWorker.h"

#include "cameras/CameraPivot.h"
#include "cameras/ScheduleEntries.h"

namespace sorvane {

void CameraScheduleWorker::OnCreated() { pivot_ = Find<CameraPivot>(); }

// Finished steps are interrupted too, so Interrupt must do no harm to a step that has already
// ended.
void CameraScheduleWorker::OnDestroyed() {
  for (const auto& task : processingTasks_) task->Interrupt();
}

Routine CameraScheduleWorker::Run() {
  PivotPositionBeforeSchedule = pivot_->object.LocalPosition();
  co_await ProcessSchedule();
  for (const auto& task : processingTasks_) {
    while (task->InProgress()) co_await NextFrame();
  }
  InProgress = false;
}

Routine CameraScheduleWorker::ProcessSchedule() {
  const ConnectorTask* precedingConnector = nullptr;
  for (const auto& task : scheduledTasks_) {
    if (dynamic_cast<EndOfSchedule*>(task.get())) break;
    if (const auto* connector = dynamic_cast<ConnectorTask*>(task.get())) {
      precedingConnector = connector;
      continue;
    }

    if (precedingConnector && precedingConnector->WaitForPreviousTaskToFinish) {
      // Only the latest step counts: after a 4 s pan with a simultaneous 2 s zoom, the next step
      // starts at about 2 s.
      if (LastActivatedTask && LastActivatedTask->IsInterpolated()) {
        while (LastActivatedTask->InProgress()) co_await NextFrame();
      } else {
        co_await NextFrame();
      }
    }
    if (precedingConnector && precedingConnector->HasDelay()) co_await Seconds(precedingConnector->Delay);

    SecondToLastActivatedTask = std::exchange(LastActivatedTask, task.get());
    processingTasks_.push_back(task);
    StartRoutine(task->TaskRoutine(*pivot_));
    OnCameraTaskExecutionStarted(*task, false);
  }
}

}  // namespace sorvane
