// Resumes the routines of a world: in starting order, and each at most once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Component;

/// Who started a routine: the one whose step ran then, and who started that one, and so on. It lasts for as long as
/// any routine that it leads to, and holds nothing else of the routines it names, so that neither a frame nor an owner
/// lives on for it.
struct Lineage {
  std::shared_ptr<Lineage> startedBy;
  /// Its task is gone, and with it the last handle that could name it as an origin: the line may pass over it.
  bool forgotten = false;
};

/// A started routine with the nested ones it is in.
struct Task : std::enable_shared_from_this<Task> {
  Task(Component& component, Routine started);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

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
  /// Its own place in the line of those that started it, with the one whose step ran when this was started above it.
  std::shared_ptr<Lineage> lineage;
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
