// The entries of a schedule that move nothing themselves.
#pragma once

#include "Game.h"
#include "cameras/CameraTask.h"

namespace sorvane {

/// Says how the steps after it join those before.
class ConnectorTask final : public IScheduleCamTask {
 public:
  ConnectorTask(bool waitForPreviousTaskToFinish, float delay)
      : WaitForPreviousTaskToFinish(waitForPreviousTaskToFinish), Delay(delay) {}

  bool HasDelay() const { return Delay > 0; }
  Routine TaskRoutine(CameraPivot&) override { throw std::logic_error("Do not call this method on connector tasks."); }
  std::string ToString() const override;

  const bool WaitForPreviousTaskToFinish;
  const float Delay;
};

class EndOfSchedule final : public IScheduleCamTask {
 public:
  Routine TaskRoutine(CameraPivot&) override { throw std::logic_error("Do not call this method on EndOfSchedule"); }
  std::string ToString() const override { return "EndOfSchedule."; }
};

/// Hands a zoom or a shake to the effects worker, where it outlasts a cancelled schedule.
class ScheduledParallelTask final : public IScheduleCamTask {
 public:
  explicit ScheduledParallelTask(std::shared_ptr<IInterpolatedParallelTask> task)
      : interpolatedParallelTask_(std::move(task)) {}

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return interpolatedParallelTask_->ToString(); }
  bool InProgress() const override { return interpolatedParallelTask_->InProgress(); }
  bool IsInterpolated() const override { return true; }

 private:
  std::shared_ptr<IInterpolatedParallelTask> interpolatedParallelTask_;
};

}  // namespace sorvane
