// Drives an animator through one bool at a time, and turns its one-shot states into something to wait for.
#pragma once

#include "audio/AudioAsset.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class Animator;
}

namespace sorvane {

class AnimationState;

class SpriteAnimationBase : public Component {
 public:
  static void Describe(Type<SpriteAnimationBase>& type);

  /// The one-shot clip that is playing. Without one, warns and gives a finished handle.
  AwaitableRoutine WaitForActiveAnimation();
  bool IsPlayingOneShot() const { return inOneShot; }
  /// From asking for a one-shot action until its clip has ended, and while any one-shot clip plays.
  bool IsBusyWithOneShot() const { return !lastOneShot.HasFinished() || !waitForAnimation.HasFinished(); }

  void OnAnimationStateEntered(const AnimationState& state);
  void PlayAnimationSfx_AnimEventCallback(Asset<AudioAsset> audioAsset);

 protected:
  void OnCreated() override;

  /// Both do nothing while the component is disabled.
  void SetExclusiveBool(std::string_view parameter);
  AwaitableRoutine SetExclusiveBoolAndWaitForAnimation(std::string_view parameter);

  Ref<Animator> animator;

 private:
  Routine FollowIntoClip();
  Routine OutlastClip(float seconds);
  void AbortWait();

  bool inOneShot = false;
  AwaitableRoutine waitForAnimation;
  AwaitableRoutine lastOneShot;
  std::vector<std::string> trueBools;
};

}  // namespace sorvane
