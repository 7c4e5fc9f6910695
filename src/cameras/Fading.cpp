/*
 * Fades a black image over the picture and, if asked, the sound along with it. A fade-out records
 * whether it took the audio, and a later fade-in brings the sound back only if it did. Fade-ins
 * are kept in a list so that a default fade-out can abort them before it darkens the same image.
 */
#include "cameras/Fading.h"

#include "audio/AudioManager.h"
#include "audio/VolumeManager.h"
#include "engine/ui/Image.h"
#include "utility/Interpolation.h"

namespace sorvane {

void Fading::Describe(Type<Fading>& type) {
  type.Field("fDefaultFadeDuration", &Fading::fDefaultFadeDuration);
  type.Field("fadingImage", &Fading::fadingImage);
  type.Method("FadeInAudio", &Fading::FadeInAudio);
  type.Method("SetBlackScreenOpacityInstantly", &Fading::SetBlackScreenOpacityInstantly);
}

// Starts from the present opacity, so a fade-in that is cut off at 0.3 darkens from 0.3 without a
// jump, still over the full default duration.
Routine Fading::FadeOutPictureCo(FadeSettings settings) {
  // Aborted rather than just stopped, so that whoever waits for one goes on.
  for (const AwaitableRoutine& fadeIn : std::exchange(fadeIns_, {})) fadeIn.Abort();
  lastFadeOutWasWithAudio_ = settings.fadeAudio;
  if (settings.fadeAudio) FadeOutAudio(fDefaultFadeDuration, settings.keepThisAudioChannelPlaying);
  co_await FadePicture(BlackScreenOpacity(), settings.targetAlpha, fDefaultFadeDuration);
}

Routine Fading::FadeOutPictureCustomDurationCo(float duration, bool fadeOutSceneAudio) {
  lastFadeOutWasWithAudio_ = fadeOutSceneAudio;
  if (fadeOutSceneAudio) Find<VolumeManager>()->FadeOutSceneAudio(duration);
  co_await FadePicture(0, 1, duration);
}

// This is a plain function, so sound and picture start at the call, whether or not the caller
// waits for the result.
AwaitableRoutine Fading::FadeInPictureCustomDurationCo(float duration) {
  FadeInAudio(duration);
  // Drops finished fade-ins, which would otherwise pile up until the next default fade-out.
  std::erase_if(fadeIns_, std::mem_fn(&AwaitableRoutine::HasFinished));
  return fadeIns_.emplace_back(AwaitableRoutine::Start(this, FadePicture(1, 0, duration)));
}

void Fading::FadeOutAudio(float fadeDuration, std::optional<Channel> keepThisChannelPlaying) {
  std::vector<Channel> channels;
  for (const auto& entry : EnumEntries<Channel>()) {
    // An empty optional equals no channel, so without one to keep, all of them are stopped.
    if (entry.value != keepThisChannelPlaying) channels.push_back(entry.value);
  }
  Find<AudioManager>()->FadeOutAndStopMultiple(fadeDuration, channels);
  Find<VolumeManager>()->FadeOutSceneAudio(fadeDuration);
}

void Fading::FadeInAudio(float fadeDuration) {
  if (lastFadeOutWasWithAudio_) Find<VolumeManager>()->FadeInSceneAudio(fadeDuration);
}

Routine Fading::FadePicture(float from, float to, float duration) {
  co_await Interpolation1().LerpWithDuration(to, duration).Apply(from, [this](float alpha) {
    SetBlackScreenOpacityInstantly(alpha);
  });
}

float Fading::BlackScreenOpacity() const { return fadingImage->color.a; }
// Replaces the whole colour, so a tint set on the image elsewhere is lost.
void Fading::SetBlackScreenOpacityInstantly(float newAlpha) { fadingImage->color = kBlack.WithAlpha(newAlpha); }

}  // namespace sorvane
