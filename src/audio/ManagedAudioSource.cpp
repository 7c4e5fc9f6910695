/*
 * Plays clips on one engine source and runs its fades and its follow-on clip as routines. At most
 * one stopping fade is remembered, in stopsAt_, which holds the volume to end on; Play, Stop,
 * SetVolume and a new fade all clear it through StopFade. A scheduled clip waits until the source
 * falls silent and then starts without ending a fade in progress. The source and both managers are
 * looked up on creation, before the other calls use them.
 */
#include "audio/ManagedAudioSource.h"

#include "audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace sorvane {
namespace {

Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

}  // namespace

AwaitableRoutine StartTimer(Component& owner, float seconds) {
  return AwaitableRoutine::Start(owner, WaitSeconds(seconds));
}

void ManagedAudioSource::OnCreated() {
  audioSource = Get<AudioSource>();
  audioManager = Find<AudioManager>();
  acm = Find<AudioRoutineManager>();
}

void ManagedAudioSource::OnEnabled() { audioManager->RegisterAudioSource(*this); }

void ManagedAudioSource::OnDisabled() {
  // The manager may be gone before its sources when everything is torn down.
  if (audioManager) audioManager->UnregisterAudioSource(*this);
}

AwaitableRoutine ManagedAudioSource::Play(const Asset<AudioAsset>& audioAsset,
                                          std::optional<float> nominalVolumeOverride, bool dontCancelSchedules) {
  // Comes before anything is stopped, so an empty asset leaves the current clip, fade and schedule
  // as they are.
  if (!audioAsset.Get() || audioAsset->audioClips.empty()) return AwaitableRoutine::NoOp;
  StopFade();
  if (!dontCancelSchedules) acm->StopScheduleRoutine(*this);
  return StartClip(*audioAsset, nominalVolumeOverride);
}

AwaitableRoutine ManagedAudioSource::StartClip(const AudioAsset& audioAsset, std::optional<float> nominalVolume) {
  audioAsset.ApplySettingsTo(*audioSource);
  // Has to follow ApplySettingsTo, whose volume it keeps or replaces. An override of 1.2 is held
  // to 1.
  audioSource->volume = Clamp01(nominalVolume.value_or(audioSource->volume));
  audioSource->Play();
  // A loop has no end to wait for, so its handle is already finished.
  if (audioAsset.loop || !audioSource->clip.Get()) return AwaitableRoutine::NoOp;
  return StartTimer(*this, audioSource->clip->Length());
}

void ManagedAudioSource::ScheduleClip(Asset<AudioAsset> audioAsset, std::optional<float> nominalVolumeOverride) {
  acm->StartScheduleRoutine(*this, PlayWhenStopped(std::move(audioAsset), nominalVolumeOverride));
}

Routine ManagedAudioSource::PlayWhenStopped(Asset<AudioAsset> audioAsset, std::optional<float> nominalVolumeOverride) {
  // Noted before the wait, since afterwards the source is silent in either case. The wait also
  // lasts through a listener pause, so the next clip does not start during one.
  const bool followsAnother = IsPlaying();
  while (IsPlaying() || Audio::Current().listenerPaused) co_await NextFrame();
  if (!followsAnother) {
    Play(audioAsset, nominalVolumeOverride);
  } else if (audioAsset.Get() && !audioAsset->audioClips.empty()) {
    // It carries on from the clip before it, at the volume the source has now and under the fade that may be running,
    // so that music hushed or swelling during its intro stays so.
    StartClip(*audioAsset, NominalVolume());
  }
}

void ManagedAudioSource::Stop() {
  StopFade();
  acm->StopScheduleRoutine(*this);
  audioSource->Stop();
}

void ManagedAudioSource::SetVolume(float nominalVolume) {
  // A fade left running would overwrite the new volume on its next step.
  StopFade();
  audioSource->volume = Clamp01(nominalVolume);
}

void ManagedAudioSource::StopFade() {
  stopsAt_.reset();
  acm->StopFadeRoutine(*this);
}

void ManagedAudioSource::FadeVolume(float fromNominalVolume, float toNominalVolume, float fadeDuration,
                                    bool stopAfterFade) {
  StopFade();
  if (stopAfterFade) {
    // Otherwise a waiting clip would take the silence after the fade as its cue to start.
    acm->StopScheduleRoutine(*this);
    stopsAt_ = Clamp01(toNominalVolume);
  }
  acm->StartFadeRoutine(*this, Fade(Clamp01(fromNominalVolume), Clamp01(toNominalVolume), fadeDuration, stopAfterFade));
}

Routine ManagedAudioSource::Fade(float from, float to, float duration, bool stopAfterFade) {
  float& volume = audioSource->volume;
  // A duration of zero or less jumps to the target, which also keeps the division below from being
  // reached.
  volume = duration > 0 ? from : to;
  while (volume != to) {
    // From 0 to 0.8 in 2 seconds, a frame of 0.02 seconds adds 0.008. MoveTowards does not
    // overshoot, so the volume meets the target exactly and the loop ends.
    volume = MoveTowards(volume, to, Distance(from, to) / duration * Time::Delta());
    co_await NextFrame();
    // The source may have been destroyed during the wait, and volume refers into it.
    if (!audioSource) co_return;
  }
  if (stopAfterFade) CompleteFadeAndStop();
}

void ManagedAudioSource::CompleteFadeAndStop() {
  if (!stopsAt_) return;
  // The exchange clears the mark, so a second call does nothing.
  audioSource->volume = *std::exchange(stopsAt_, std::nullopt);
  audioSource->Stop();
}

Asset<AudioClip> ManagedAudioSource::CurrentClip() const {
  return IsPlaying() ? audioSource->clip : Asset<AudioClip>();
}
float ManagedAudioSource::CurrentTime() const { return audioSource->Time(); }
std::int64_t ManagedAudioSource::CurrentTimeSamples() const { return audioSource->TimeSamples(); }
void ManagedAudioSource::SetCurrentTimeSamples(std::int64_t samples) { audioSource->SetTimeSamples(samples); }
bool ManagedAudioSource::IsPlaying() const { return audioSource->IsPlaying(); }
bool ManagedAudioSource::IsLooping() const { return audioSource->loop; }
float ManagedAudioSource::NominalVolume() const { return audioSource->volume; }
float ManagedAudioSource::Pitch() const { return audioSource->pitch; }
void ManagedAudioSource::SetPitch(float pitch) { audioSource->pitch = pitch; }

void AudioChannel::OnStarted() { audioManager->RegisterAudioChannel(*this); }

// Removal waits for destruction, so a disabled channel can still be found by GetChannel.
void AudioChannel::OnDestroyed() {
  if (audioManager) audioManager->UnregisterAudioChannel(*this);
}

}  // namespace sorvane
