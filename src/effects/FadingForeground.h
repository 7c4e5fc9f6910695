// A facade fades out while the player is behind it, taking its signs, its reflections and the rain indoors with it.
#pragma once

#include "Game.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace sorvane {

class CloudReflectionSpawner;

/// Moves the alpha of its object's sprite between 0 and the value it was authored with.
class FadingSprite : public Component {
 protected:
  void OnCreated() override;
  /// Replaces the running fade, from the present alpha.
  void Replace(Routine fade);
  Routine FadeAlpha(bool fadeIn);

  Ref<SpriteRenderer> srForegroundSprite;
  float fOriginalAlphaValue = 1;
  /// Alpha a second.
  float fFadeSpeed = 3;

 private:
  RoutineHandle runningRoutine;
};

class FadingForeground : public FadingSprite {
 public:
  static void Describe(Type<FadingForeground>& type);

  void FadeOut() { Fade(false); }
  void FadeIn() { Fade(true); }
  /// The facade's own sprite, without what is attached to it.
  void FadeOutAdditionalSprite() { Replace(FadeFacade(false)); }
  void FadeInAdditionalSprite() { Replace(FadeFacade(true)); }
  void OnChildTriggerEnter() { bIgnoreExit = true; }
  void OnChildTriggerExit() { bIgnoreExit = false; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Fade(bool fadeIn);
  Routine FadeFacade(bool fadeIn);
  Routine FadeClouds(bool fadeIn);

  Ref<Object> cropperRain;
  Ref<CloudReflectionSpawner> cloudReflectionSpawner;
  std::vector<Ref<Object>> liOtherSpritesWithinFacade;
  bool bIgnoreExit = false;
  RoutineHandle cloudsRoutine;
};

class FadingForegroundAttachedSprite : public FadingSprite {
 public:
  void FadeOutAttachedSprite(float fadeSpeed) { Fade(false, fadeSpeed); }
  void FadeInAttachedSprite(float fadeSpeed) { Fade(true, fadeSpeed); }

 private:
  void Fade(bool fadeIn, float fadeSpeed);
};

/// A trigger on a facade's child: leaving the facade's own trigger from within this one does not bring it back.
class IgnoreTriggerExitHere : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sorvane
