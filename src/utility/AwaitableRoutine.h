// The handle of a long action: a walk, a fade, a scene event. Copies share one routine. `co_await` it to wait for its
// end; unlike an engine handle, it also lets its waiters go on when it is aborted.
#pragma once

#include "Game.h"

namespace sorvane {

class AwaitableRoutine final : public Wait {
 public:
  /// Already finished; stands wherever there is nothing to run.
  static const AwaitableRoutine NoOp;

  /// Runs the routine on the owner, up to its first wait within the call.
  static AwaitableRoutine Start(Ref<Component> owner, Routine routine);

  /// The same as NoOp.
  AwaitableRoutine() = default;
  /// Starts nothing yet.
  AwaitableRoutine(Ref<Component> owner, Routine routine);

  /// Does nothing the second time.
  void Start() const;
  void Abort() const;
  AwaitableRoutine Await() const { return *this; }

  bool HasStarted() const;
  /// Ran to its end or was aborted. A routine that is stopped with its owner never finishes.
  bool HasFinished() const;
  bool WasAborted() const;
  /// Whether `routine` is this one, or was started by it, directly or through others.
  bool IsOriginOf(const RoutineHandle& routine) const;

  bool IsOver() override { return HasFinished(); }
  bool operator==(const AwaitableRoutine& other) const { return state_ == other.state_; }
  // A copy, so that the wait is not disturbed when the variable it came from is given another routine.
  AwaitableRoutine operator co_await() const { return *this; }

 private:
  struct State;
  static Routine RoutineWrapper(std::shared_ptr<State> state, Routine routine);

  std::shared_ptr<State> state_;
};

/// Waits `initialDelay`, then calls the method every `repeatRate` seconds of game time until stopped.
RoutineHandle StartRoutineRepeating(Component& owner, std::function<void()> method, float initialDelay,
                                    float repeatRate);

}  // namespace sorvane
