#include "characters/AnimationState.h"

#include "characters/SpriteAnimationBase.h"
#include "engine/animation/Animator.h"

namespace sorvane {

void AnimationState::OnStateEntered(Animator& animator, const StateInfo& state) {
  if (!std::exchange(boolParameterChecked, true)) {
    if (const auto bools = animator.TrueBools(); !bools.empty()) BoolParameter = bools.front();
  }
  ClipLength = state.length;
  if (!parent) parent = animator.Get<SpriteAnimationBase>();
  // A figure that nobody stages may share its graph with those that are.
  if (parent) parent->OnAnimationStateEntered(*this);
}

}  // namespace sorvane
