/*
 * Toggles one music channel between heard and muted. The first press starts the clip at volume 0;
 * that press and each later one flip isAudible and set the channel's volume to match, so switching
 * back on does not restart the clip.
 */
#include "world/Radio.h"

#include "audio/AudioManager.h"
#include "audio/ManagedAudioSource.h"
#include "engine/animation/Animator.h"

namespace sorvane {
namespace {

constexpr Channel kChannel = Channel::Music2;
constexpr float kFadeSeconds = 2;

}  // namespace

void Radio::Describe(Type<Radio>& type) {
  type.Field("acMusicLoop", &Radio::acMusicLoop);
  type.Field("fMusicVolume", &Radio::fMusicVolume);
  type.Method("TurnOffRadio", &Radio::TurnOffRadio);
}

void Radio::ActivateInteractable() {
  Log::Info("Radio.ActivateInteractable()");
  const auto audio = Find<AudioManager>();
  if (!std::exchange(bIsPlaying, true)) {
    Log::Info("Now playing program:{}", acMusicLoop.Name());
    Log::Info("Starting at volume: {}", fMusicVolume);
    // Starts silent because the SetVolume below raises it within the same press: isAudible is
    // still false here.
    audio->Play(kChannel, acMusicLoop, 0);
  }
  Log::Info(isAudible ? "Volume greater than 0. Turning off!" : "Volume 0. Turning on!");
  isAudible = !isAudible;
  Get<Animator>()->SetTrigger(isAudible ? "turnon" : "turnoff");
  audio->GetChannel(kChannel)->SetVolume(isAudible ? fMusicVolume : 0);
}

void Radio::TurnOffRadio() {
  Log::Info("Turn off radio");
  // A radio that is already silent gets no second trigger and no fade.
  if (!std::exchange(isAudible, false)) return;
  Get<Animator>()->SetTrigger("turnoff");
  Find<AudioManager>()->FadeOut(kChannel, kFadeSeconds);
}

}  // namespace sorvane
