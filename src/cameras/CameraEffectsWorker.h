// Runs the zooms and shakes, one of each kind. Destroying it cancels them all.
#pragma once

#include <typeindex>

#include "Game.h"
#include "cameras/CameraTask.h"
#include "utility/AwaitableRoutine.h"

namespace sorvane {

class CameraEffectsWorker : public Component {
 public:
  static inline Event<IParallelCamTask&> OnParallelCameraTaskStarted;

  /// Replaces the running task of that kind.
  AwaitableRoutine AssignTask(std::type_index kind, std::shared_ptr<IParallelCamTask> task);
  void CancelSingleTaskIfAny(std::type_index kind);

  bool InProgress() const { return !parallelEffectsByType_.empty(); }
  std::vector<Ref<IParallelCamTask>> ActiveTasks() const;

 private:
  struct Effect {
    std::shared_ptr<IParallelCamTask> task;
    AwaitableRoutine handle;
  };

  void OnDestroyed() override;
  Routine Run(std::type_index kind, std::shared_ptr<IParallelCamTask> task);

  std::map<std::type_index, Effect> parallelEffectsByType_;
};

}  // namespace sorvane
