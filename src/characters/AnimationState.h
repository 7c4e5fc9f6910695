// The behaviours that a graph puts on its states, so that the SpriteAnimationBase beside the animator learns which
// kind of clip has begun.
#pragma once

#include "Game.h"
#include "engine/animation/StateBehaviour.h"

namespace sorvane {

class SpriteAnimationBase;

class AnimationState : public StateBehaviour {
 public:
  enum class Kind { OneShot = 1, Idle, Loop };

  virtual Kind AnimationStateType() const = 0;
  void OnStateEntered(Animator& animator, const StateInfo& state) final;

  /// The bool that was true when this state was first entered.
  std::optional<std::string> BoolParameter;
  float ClipLength = 0;

 private:
  bool boolParameterChecked = false;
  Ref<SpriteAnimationBase> parent;
};

class OneShotAnimation : public AnimationState {
  Kind AnimationStateType() const override { return Kind::OneShot; }
};

class IdleAnimation : public AnimationState {
  Kind AnimationStateType() const override { return Kind::Idle; }
};

class LoopingAnimation : public AnimationState {
  Kind AnimationStateType() const override { return Kind::Loop; }
};

}  // namespace sorvane
