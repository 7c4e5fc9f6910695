/*
 * Passes control between nested routines without growing the stack. Awaiting a child makes it the
 * task's innermost frame; at its final suspend the parent takes that place back. A wait only
 * records itself in the task, and control returns to whoever resumed it.
 */
#include "engine/routines/Routine.h"

#include <algorithm>

#include "engine/routines/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::Promise::ReturnToParent::await_suspend(Frame frame) const noexcept {
  const Promise& promise = frame.promise();
  promise.task->innermost = promise.parent;
  return promise.parent ? std::coroutine_handle<>(promise.parent) : std::noop_coroutine();
}

bool Routine::Promise::HasLostWatched() const { return !std::ranges::all_of(watched, &Lifeline::IsAlive); }

std::coroutine_handle<> Routine::await_suspend(Frame parent) const {
  Promise& promise = frame_.promise();
  promise.parent = parent;
  promise.task = parent.promise().task;
  promise.task->innermost = frame_;
  // A child whose watched objects are already gone is not run. It is innermost by now, so
  // Task::HasEnded finds the loss and ends the whole task.
  return promise.HasLostWatched() ? std::noop_coroutine() : std::coroutine_handle<>(frame_);
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().task->wait = this; }

bool RoutineHandle::IsRunning() const { return task_ && !task_->HasEnded(); }

bool RoutineHandle::IsOver() { return !task_ || task_->finished; }

void RoutineHandle::Stop() const {
  if (task_) task_->stopped = true;
}

RoutineHandle RoutineHandle::Running() {
  return Task::running ? RoutineHandle(Task::running->shared_from_this()) : RoutineHandle();
}

bool RoutineHandle::StemsFrom(const RoutineHandle& origin) const {
  if (!origin.task_ || !task_) return false;
  // Records are compared, not tasks, because they outlast them. The walk starts at its own record,
  // so a routine stems from itself.
  for (const Lineage* record = task_->lineage.get(); record; record = record->startedBy.get()) {
    if (record == origin.task_->lineage.get()) return true;
  }
  return false;
}

}  // namespace engine
