/*
 * Fades one image's alpha towards a target, frame by frame, and lets callers wait for the end. All
 * the show and hide calls meet in Fade, which keeps at most one fade running.
 */
#include "cameras/FadeVisibilityBase.h"

#include "engine/ui/Image.h"

namespace sorvane {

void FadeVisibilityBase::Describe(Type<FadeVisibilityBase>& type) {
  type.Field("imageToFade", &FadeVisibilityBase::imageToFade);
  type.Field("fadeDuration", &FadeVisibilityBase::fadeDuration);
  type.Field("useUnscaledTime", &FadeVisibilityBase::useUnscaledTime);
  type.Method("HideAndDisable", &FadeVisibilityBase::HideAndDisable);
}

void FadeVisibilityBase::SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

AwaitableRoutine FadeVisibilityBase::EnableAndShow() {
  object.SetActive(true);
  return Show();
}

AwaitableRoutine FadeVisibilityBase::Fade(float targetAlpha, bool disableAfterFade) {
  // An aborted hide no longer gets to deactivate the object, so a show that follows it wins.
  fadeInProgress_.Abort();
  if (fadeDuration > 0)
    return fadeInProgress_ = AwaitableRoutine::Start(this, FadeAlpha(targetAlpha, disableAfterFade));
  SetAlpha(*imageToFade, targetAlpha);
  return AwaitableRoutine::NoOp;
}

Routine FadeVisibilityBase::FadeAlpha(float targetAlpha, bool disableAfterFade) {
  float current = imageToFade->color.a;
  // From alpha 0.5 to 1 with a fadeDuration of 2, this gives 1, so alpha rises by 1 a second and
  // arrives after 0.5 s.
  const float seconds = fadeDuration * Distance(current, targetAlpha);
  // The exact comparison works because MoveTowards stops on the target itself. A fade that is
  // already there skips the loop, and with it a division by zero.
  while (current != targetAlpha) {
    current = MoveTowards(current, targetAlpha, (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) / seconds);
    SetAlpha(*imageToFade, current);
    co_await NextFrame();
  }
  if (disableAfterFade) object.SetActive(false);
}

}  // namespace sorvane
