// Darkens and clears the whole picture, and takes the sound with it if asked.
#pragma once

#include "Game.h"
#include "cameras/FadeSettings.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace engine {
class Image;
}

namespace sorvane {

class Fading : public SceneSingleton<Fading> {
 public:
  static void Describe(Type<Fading>& type);

  /// From the present opacity; ends a fade-in under way.
  Routine FadeOutPictureCo(FadeSettings settings);
  /// From a clear picture. The music channels play on.
  Routine FadeOutPictureCustomDurationCo(float duration, bool fadeOutSceneAudio);
  /// These start at once, from black, and bring back the scene's sound if the last fade-out took it.
  AwaitableRoutine FadeInPictureCo() { return FadeInPictureCustomDurationCo(fDefaultFadeDuration); }
  AwaitableRoutine FadeInPictureCustomDurationCo(float duration);

  /// Stops the channels for good.
  void FadeOutAudio(float fadeDuration, std::optional<Channel> keepThisChannelPlaying);
  void FadeInAudio(float fadeDuration);

  float BlackScreenOpacity() const;
  void SetBlackScreenOpacityInstantly(float newAlpha);
  void HideBlackScreen() { SetBlackScreenOpacityInstantly(0); }
  void ShowBlackScreen() { SetBlackScreenOpacityInstantly(1); }

 private:
  Routine FadePicture(float from, float to, float duration);

  float fDefaultFadeDuration = 1;
  Ref<Image> fadingImage;

  bool lastFadeOutWasWithAudio_ = false;
  std::vector<AwaitableRoutine> fadeIns_;
};

}  // namespace sorvane
