/*
 * Maps each kind of task to the running task and its handle. Assigning a task cancels the one of
 * the same kind, then stores, starts and announces the new one. A task that ends removes its own
 * entry, which lets InProgress turn false.
 */
#include "cameras/CameraEffectsWorker.h"

#include "cameras/CameraPivot.h"
#include "cameras/PpcRestrictor.h"

namespace sorvane {

AwaitableRoutine CameraEffectsWorker::AssignTask(std::type_index kind, std::shared_ptr<IParallelCamTask> task) {
  // Returning to the pixel grid between two zooms would make the picture jump.
  PpcHold handOver;
  handOver.Prolong();
  CancelSingleTaskIfAny(kind);

  const AwaitableRoutine handle(this, Run(kind, task));
  // Stored before the start: a task that finishes at once erases its entry, which must exist by
  // then.
  parallelEffectsByType_.emplace(kind, Effect{task, handle});
  handle.Start();
  OnParallelCameraTaskStarted(*task);
  return handle;
}

Routine CameraEffectsWorker::Run(std::type_index kind, std::shared_ptr<IParallelCamTask> task) {
  co_await task->TaskRoutine(*Find<CameraPivot>());
  // A listener to its last step may have replaced it already.
  std::erase_if(parallelEffectsByType_,
                [&](const auto& entry) { return entry.first == kind && entry.second.task == task; });
}

void CameraEffectsWorker::CancelSingleTaskIfAny(std::type_index kind) {
  // Extracting the entry first means that code called by Interrupt finds this kind already free.
  if (const auto effect = parallelEffectsByType_.extract(kind)) {
    effect.mapped().handle.Abort();
    effect.mapped().task->Interrupt();
  }
}

void CameraEffectsWorker::OnDestroyed() {
  while (InProgress()) CancelSingleTaskIfAny(parallelEffectsByType_.begin()->first);
}

std::vector<Ref<IParallelCamTask>> CameraEffectsWorker::ActiveTasks() const {
  std::vector<Ref<IParallelCamTask>> tasks;
  for (const auto& [kind, effect] : parallelEffectsByType_) tasks.emplace_back(effect.task.get());
  return tasks;
}

}  // namespace sorvane
