#include "engine/routines/Scheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// What is started while it lives counts as started by the task, which may itself run in the step of another.
class RunningTask {
 public:
  explicit RunningTask(Task& task) : outer_(std::exchange(Task::running, &task)) {}
  RunningTask(const RunningTask&) = delete;
  RunningTask& operator=(const RunningTask&) = delete;
  ~RunningTask() { Task::running = outer_; }

 private:
  Task* outer_;
};

/// The line up from the running task, without the routines that are gone, so that it grows no longer than the number
/// of those that live.
std::shared_ptr<Lineage> RunningLineage() {
  if (!Task::running) return nullptr;
  for (Lineage* record = Task::running->lineage.get(); record; record = record->startedBy.get()) {
    while (record->startedBy && record->startedBy->forgotten) {
      std::shared_ptr<Lineage> above = record->startedBy->startedBy;
      record->startedBy = std::move(above);
    }
  }
  return Task::running->lineage;
}

}  // namespace

Task::Task(Component& component, Routine started)
    : owner(component),
      ownerEpoch(component.routineEpoch_),
      routine(std::move(started)),
      innermost(routine.frame_),
      lineage(std::make_shared<Lineage>(RunningLineage())) {
  innermost.promise().task = this;
}

Task::~Task() { lineage->forgotten = true; }

bool Task::HasEnded() const {
  if (finished || stopped || !owner || owner->routineEpoch_ != ownerEpoch) return true;
  for (auto frame = innermost; frame; frame = frame.promise().parent) {
    if (frame.promise().HasLostWatched()) return true;
  }
  return false;
}

void Task::Resume() {
  // The routine may destroy its owner, whose memory lasts until the frame ends.
  const Component& runner = *owner;
  lastRunFrame = Time::Frame();
  wait = nullptr;
  {
    const RunningTask step(*this);
    innermost.resume();
  }
  if (!routine.await_ready()) return;
  finished = true;
  Guarded(runner, [this] { routine.await_resume(); });
}

Scheduler::Scheduler() {
  World& world = World::Current();
  world.OnPhase(Phase::Routines, [this] { ResumeWaiting(false); });
  world.OnPhase(Phase::EndOfFrame, [this] {
    ResumeWaiting(true);
    if (anyEnded_) FreeEnded();
  });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!routine || !owner.object.IsActive() || owner.IsDestroyed()) return {};
  const auto task = std::make_shared<Task>(owner, std::move(routine));
  if (task->HasEnded()) return {};
  tasks_.push_back(task);
  task->Resume();
  return task->finished ? RoutineHandle{} : RoutineHandle{task};
}

void Scheduler::ResumeWaiting(bool atEndOfFrame) {
  const std::int64_t frame = Time::Frame();
  // By index, and not into what is started meanwhile.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.HasEnded()) {
      anyEnded_ = true;
      continue;
    }
    if (task.wait->atEndOfFrame_ != atEndOfFrame || (!atEndOfFrame && task.lastRunFrame == frame)) continue;

    const Component& owner = *task.owner;
    try {
      if (task.wait->IsOver() && !task.HasEnded()) task.Resume();
    } catch (const std::exception& error) {
      task.finished = true;
      LogFailure(owner, error);
    }
  }
}

void Scheduler::FreeEnded() {
  anyEnded_ = false;
  // Frames are destroyed after the list is in order again: a local's destructor may start a routine.
  std::vector<Routine> ended;
  std::erase_if(tasks_, [&](const auto& task) {
    if (!task->HasEnded()) return false;
    task->stopped = true;
    ended.push_back(std::move(task->routine));
    return true;
  });
}

std::vector<std::string> Scheduler::DescribeWaiting() const {
  std::vector<std::string> owners;
  for (const auto& task : tasks_) {
    if (!task->HasEnded()) owners.push_back(task->owner->DebugName());
  }
  return owners;
}

}  // namespace engine
