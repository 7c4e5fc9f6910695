/*
 * Gives an animator's clip a random starting point, and logs an animator's state whenever its
 * description differs from the last one logged, which is kept as text between frames.
 */
#include "characters/AnimatorHelpers.h"

#include "engine/animation/Animator.h"

namespace sorvane {

void RandomizeAnimationStart::OnStarted() { Get<Animator>()->SetNormalizedTime(Random::Value()); }

void AnimationTracker::Describe(Type<AnimationTracker>& type) { type.Field("animator", &AnimationTracker::animator); }

void AnimationTracker::OnStarted() {
  lastStateDump = StateDump();
  Log::Info("Full state at start:");
  Log::Info(lastStateDump);
}

void AnimationTracker::OnUpdate() {
  std::string dump = StateDump();
  // Only name, length and loop are compared, so a state that merely starts over is not logged.
  if (dump == lastStateDump) return;
  Log::Info("<color=red>Frame</color> {}: {}", Time::Frame(), dump);
  lastStateDump = std::move(dump);
}

std::string AnimationTracker::StateDump() const {
  const StateInfo state = animator->CurrentState();
  return fmt::format("Current state: {}, length: {}, loop: {}", state.name, state.length, state.loop);
}

}  // namespace sorvane
