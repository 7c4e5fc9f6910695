// The base of interface elements that show and hide by fading one image.
#pragma once

#include "Game.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class Image;
}

namespace sorvane {

class FadeVisibilityBase : public Component {
 public:
  static void Describe(Type<FadeVisibilityBase>& type);
  static void SetAlpha(Image& image, float alpha);

  /// Replaces a fade under way. Covering a distance d of alpha takes `fadeDuration` times d squared.
  AwaitableRoutine Fade(float targetAlpha, bool disableAfterFade);
  AwaitableRoutine Show() { return Fade(1, false); }
  AwaitableRoutine Hide() { return Fade(0, false); }
  AwaitableRoutine HideAndDisable() { return Fade(0, true); }
  AwaitableRoutine EnableAndShow();

 protected:
  Ref<Image> imageToFade;
  float fadeDuration = 1;
  bool useUnscaledTime = false;

 private:
  Routine FadeAlpha(float targetAlpha, bool disableAfterFade);

  AwaitableRoutine fadeInProgress_;
};

}  // namespace sorvane
