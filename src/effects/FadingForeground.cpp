/*
 * Fades a facade out while the player is inside its trigger and back in when the player leaves.
 * Fade starts the facade's routine and passes the change on to the rain cropper and the attached
 * sprites. The cloud reflections run in a routine of their own, which reads the facade's alpha
 * each frame.
 */
#include "effects/FadingForeground.h"

#include "effects/Clouds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {

void FadingSprite::OnCreated() {
  srForegroundSprite = Get<SpriteRenderer>();
  // Fading in returns to this value, not to 1, so a sprite that begins half transparent stays so.
  fOriginalAlphaValue = srForegroundSprite->color.a;
}

void FadingSprite::Replace(Routine fade) {
  // Without this, an unfinished fade would pull the alpha against the new one. The new fade goes
  // on from the current alpha, so turning back midway does not jump.
  runningRoutine.Stop();
  runningRoutine = StartRoutine(std::move(fade));
}

Routine FadingSprite::FadeAlpha(bool fadeIn) {
  const float target = fadeIn ? fOriginalAlphaValue : 0;
  // MoveTowards ends exactly on the target, so the comparison of floats does come true. At speed
  // 2, going from 1 to 0 takes half a second.
  while (srForegroundSprite->color.a != target) {
    srForegroundSprite->color.a = MoveTowards(srForegroundSprite->color.a, target, fFadeSpeed * Time::Delta());
    co_await NextFrame();
  }
}

void FadingForeground::Describe(Type<FadingForeground>& type) {
  type.Field("cropperRain", &FadingForeground::cropperRain);
  type.Field("cloudReflectionSpawner", &FadingForeground::cloudReflectionSpawner);
  type.Field("liOtherSpritesWithinFacade", &FadingForeground::liOtherSpritesWithinFacade);
  type.Field("bIgnoreExit", &FadingForeground::bIgnoreExit);
  type.Method("FadeOutAdditionalSprite", &FadingForeground::FadeOutAdditionalSprite);
  type.Method("FadeInAdditionalSprite", &FadingForeground::FadeInAdditionalSprite);
  type.Method("OnChildTriggerEnter", &FadingForeground::OnChildTriggerEnter);
  type.Method("OnChildTriggerExit", &FadingForeground::OnChildTriggerExit);
}

void FadingForeground::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) FadeOut();
}

void FadingForeground::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player) && !bIgnoreExit) FadeIn();
}

void FadingForeground::Fade(bool fadeIn) {
  Replace(FadeFacade(fadeIn));
  if (cropperRain) cropperRain->SetActive(!fadeIn);
  for (const auto& other : liOtherSpritesWithinFacade) {
    if (const auto sprite = other->Get<FadingForegroundAttachedSprite>()) {
      // Passing on this facade's speed keeps the attached sprites in step with it.
      fadeIn ? sprite->FadeInAttachedSprite(fFadeSpeed) : sprite->FadeOutAttachedSprite(fFadeSpeed);
    } else {
      Log::Warning("Deactivating object {}instead of fading with facade. Add FadingForeground to it?", other->Name());
      other->SetActive(fadeIn);
    }
  }
}

Routine FadingForeground::FadeFacade(bool fadeIn) {
  // The cloud fade is held apart from runningRoutine, so it has to be stopped here before another
  // begins.
  cloudsRoutine.Stop();
  co_await NextFrame();
  if (cloudReflectionSpawner) cloudsRoutine = StartRoutine(FadeClouds(fadeIn));
  co_await FadeAlpha(fadeIn);
}

Routine FadingForeground::FadeClouds(bool fadeIn) {
  // The reflections keep a little ahead of the facade.
  const float direction = fadeIn ? 2 : -2;
  for (bool done = false; !done;) {
    co_await NextFrame();
    const float facade = srForegroundSprite->color.a;
    // Tested before the alpha is set, so the clouds still get a last update once the facade has
    // arrived. Fading out at speed 1 with a delta of 0.1, a facade at 0.5 puts the clouds at 0.3.
    done = facade == (fadeIn ? fOriginalAlphaValue : 0);
    cloudReflectionSpawner->SetAlpha(Clamp01(facade + direction * fFadeSpeed * Time::Delta()));
  }
}

void FadingForegroundAttachedSprite::Fade(bool fadeIn, float fadeSpeed) {
  fFadeSpeed = fadeSpeed;
  Replace(FadeAlpha(fadeIn));
}

void IgnoreTriggerExitHere::OnTriggerEnter(Collider& other) {
  // This object has to sit beneath a FadingForeground, since the player's crossing is handed
  // straight to it.
  if (other.object.HasTag(Tags::Player)) object.GetInParents<FadingForeground>()->OnChildTriggerEnter();
}

void IgnoreTriggerExitHere::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player)) object.GetInParents<FadingForeground>()->OnChildTriggerExit();
}

}  // namespace sorvane
