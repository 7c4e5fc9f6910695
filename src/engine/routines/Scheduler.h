// Resumes the routines of a world: in starting order, and each at most once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Component;

/// A started routine with the nested ones it is in.
struct Task : std::enable_shared_from_this<Task> {
  Task(Component& component, Routine started);

  /// The one whose step runs now, if any.
  static inline Task* running = nullptr;

  /// Finished, stopped, or left without something that it needs.
  bool HasEnded() const;
  void Resume();

  Ref<Component> owner;
  std::uint32_t ownerEpoch;
  Routine routine;
  Routine::Frame innermost;
  Wait* wait = nullptr;
  std::int64_t lastRunFrame = 0;
  bool finished = false;
  bool stopped = false;
  /// The one whose step ran when this was started.
  std::weak_ptr<Task> startedBy;
};

class Scheduler {
 public:
  Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  /// Destroys the frames of ended routines. Never called while one runs.
  void FreeEnded();
  /// The owners of the routines that are waiting now, to explain a game that makes no progress.
  std::vector<std::string> DescribeWaiting() const;

 private:
  void ResumeWaiting(bool atEndOfFrame);

  std::vector<std::shared_ptr<Task>> tasks_;
  bool anyEnded_ = false;
};

}  // namespace engine
