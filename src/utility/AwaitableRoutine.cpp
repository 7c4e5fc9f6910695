/*
 * Wraps an engine routine in a handle whose copies share one State, so each copy sees the same
 * start, end and abort. Start hands the owner a wrapper that marks the state finished when the
 * inner routine ends or throws, and Abort marks it itself, since a stopped wrapper cannot. A
 * handle without a state counts as started and finished. Repeating calls are a separate, plain
 * routine.
 */
#include "utility/AwaitableRoutine.h"

namespace sorvane {
namespace {

Routine RepeatingRoutine(std::function<void()> method, float initialDelay, float repeatRate) {
  // With a delay of 2 and a rate of 5 the calls come at about 2, 7 and 12 seconds.
  co_await Seconds(initialDelay);
  while (true) {
    method();
    co_await Seconds(repeatRate);
  }
}

}  // namespace

struct AwaitableRoutine::State {
  Ref<Component> owner;
  Routine routine;
  RoutineHandle running;
  bool started = false;
  bool finished = false;
  bool aborted = false;
};

const AwaitableRoutine AwaitableRoutine::NoOp;

AwaitableRoutine::AwaitableRoutine(Ref<Component> owner, Routine routine)
    : state_(std::make_shared<State>(std::move(owner), std::move(routine))) {}

AwaitableRoutine AwaitableRoutine::Start(Ref<Component> owner, Routine routine) {
  const AwaitableRoutine handle(std::move(owner), std::move(routine));
  handle.Start();
  return handle;
}

void AwaitableRoutine::Start() const {
  if (HasStarted()) return;
  // The first step may overwrite the variable that this was called on.
  const auto state = state_;
  // Set before the routine runs, because its first step may call Start again through a copy.
  state->started = true;
  state->running = state->owner->StartRoutine(RoutineWrapper(state, std::move(state->routine)));
  // An abort during the first step came before `running` was assigned and had nothing to stop, so
  // it is made good here.
  if (state->aborted) state->running.Stop();
}

// Holds the state by shared pointer, so it outlives the handles while the routine runs.
Routine AwaitableRoutine::RoutineWrapper(std::shared_ptr<State> state, Routine routine) {
  try {
    co_await routine;
  } catch (...) {
    // One failed step must not leave the whole story waiting for it.
    state->finished = true;
    throw;
  }
  state->finished = true;
}

void AwaitableRoutine::Abort() const {
  if (!state_) return;
  state_->running.Stop();
  state_->finished = state_->aborted = true;
}

bool AwaitableRoutine::HasStarted() const { return !state_ || state_->started; }
bool AwaitableRoutine::HasFinished() const { return !state_ || state_->finished; }
bool AwaitableRoutine::WasAborted() const { return state_ && state_->aborted; }
bool AwaitableRoutine::IsOriginOf(const RoutineHandle& routine) const {
  return state_ && routine.StemsFrom(state_->running);
}

RoutineHandle StartRoutineRepeating(Component& owner, std::function<void()> method, float initialDelay,
                                    float repeatRate) {
  return owner.StartRoutine(RepeatingRoutine(std::move(method), initialDelay, repeatRate));
}

}  // namespace sorvane
