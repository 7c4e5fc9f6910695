// Two small companions for an animator.
#pragma once

#include "Game.h"

namespace engine {
class Animator;
}

namespace sorvane {

/// Starts the clip at a random point, so that copies of one loop run out of step.
class RandomizeAnimationStart : public Component {
  void OnStarted() override;
};

/// Logs every change of state, for whoever is debugging a graph.
class AnimationTracker : public Component {
 public:
  static void Describe(Type<AnimationTracker>& type);

 private:
  void OnStarted() override;
  void OnUpdate() override;
  std::string StateDump() const;

  Ref<Animator> animator;
  std::string lastStateDump;
};

}  // namespace sorvane
