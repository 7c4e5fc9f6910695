/*
 * Keeps one animator bool true at a time and measures each one-shot clip with a routine that
 * callers can await. A request aborts the running wait, clears the earlier bools and sets the new
 * one; the animator then reports the state it has entered, which starts a timer for the clip's
 * length. FollowIntoClip bridges the frames between the request and that report.
 */
#include "characters/SpriteAnimationBase.h"

#include "audio/AudioManager.h"
#include "characters/AnimationState.h"
#include "engine/animation/Animator.h"

namespace sorvane {

void SpriteAnimationBase::Describe(Type<SpriteAnimationBase>& type) {
  type.Field("animator", &SpriteAnimationBase::animator);
  type.Method("PlayAnimationSfx_AnimEventCallback", &SpriteAnimationBase::PlayAnimationSfx_AnimEventCallback);
}

// Bools that start out true are taken over, so that the first request clears them too.
void SpriteAnimationBase::OnCreated() { trueBools = animator->TrueBools(); }

void SpriteAnimationBase::SetExclusiveBool(std::string_view parameter) {
  if (!IsEnabled()) return;
  AbortWait();
  for (const auto& earlier : trueBools) animator->SetBool(earlier, false);
  trueBools.assign(1, std::string(parameter));
  animator->SetBool(parameter, true);
}

AwaitableRoutine SpriteAnimationBase::SetExclusiveBoolAndWaitForAnimation(std::string_view parameter) {
  if (!IsEnabled()) return AwaitableRoutine::NoOp;
  SetExclusiveBool(parameter);
  lastOneShot = AwaitableRoutine::Start(this, FollowIntoClip());
  return lastOneShot;
}

Routine SpriteAnimationBase::FollowIntoClip() {
  // The request has just aborted any earlier wait, so a running one found from here on belongs to
  // a newly entered clip.
  co_await NextFrame();
  // A bool that was set late in the last frame is followed only in this one.
  if (waitForAnimation.HasFinished()) co_await EndOfFrame();
  if (!waitForAnimation.HasFinished()) co_await waitForAnimation;
}

void SpriteAnimationBase::OnAnimationStateEntered(const AnimationState& state) {
  // Without this, the timer of an interrupted clip would clear inOneShot while the next clip still
  // plays.
  AbortWait();
  inOneShot = state.AnimationStateType() == AnimationState::Kind::OneShot;
  if (!inOneShot) return;
  if (state.BoolParameter) {
    // Cleared at once, so that the same action can be asked for again.
    animator->SetBool(*state.BoolParameter, false);
    // Keeps the list in step with the animator, whose bool is already false.
    std::erase(trueBools, *state.BoolParameter);
  }
  waitForAnimation = AwaitableRoutine::Start(this, OutlastClip(state.ClipLength));
}

Routine SpriteAnimationBase::OutlastClip(float seconds) {
  co_await Seconds(seconds);
  inOneShot = false;
}

void SpriteAnimationBase::AbortWait() {
  if (!waitForAnimation.HasFinished()) waitForAnimation.Abort();
}

AwaitableRoutine SpriteAnimationBase::WaitForActiveAnimation() {
  if (inOneShot) return waitForAnimation;
  Log::Warning("WaitForActiveAnimation: No awaitable animation running @ {}", object.Name());
  return AwaitableRoutine::NoOp;
}

void SpriteAnimationBase::PlayAnimationSfx_AnimEventCallback(Asset<AudioAsset> audioAsset) {
  Find<AudioManager>()->PlayWithoutChannel(audioAsset, object);
}

}  // namespace sorvane
