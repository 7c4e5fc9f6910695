/*
 * Starts, fades and stops sound, either on a fixed channel or on a short-lived source made for one
 * play. Channel calls look up the registered AudioChannel and leave the work to its
 * ManagedAudioSource methods, while one-shots copy a source, play it and let a timer remove it.
 * Channels and scene sources enter and leave the two maps by themselves, and a channel has to be
 * registered before a call names it. On a change of story scene the manager finishes the fades
 * that were to end in a stop.
 */
#include "audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "utility/SelfRemoval.h"

namespace sorvane {
namespace {

/// How long a one-shot's source outlives its clip, which a lowered pitch draws out.
constexpr float kOneShotGraceSeconds = 1;

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("acm", &AudioManager::acm);
  type.Field("mxLibrary", &AudioManager::mxLibrary);
  type.Field("sfxLibrary", &AudioManager::sfxLibrary);
  type.Field("stingLibrary", &AudioManager::stingLibrary);
}

// One-shots without a parent are hung under this object, so it has to exist before the first
// PlaySfx.
void AudioManager::OnCreated() {
  SceneHandlerEventObserver::OnCreated();
  temporaryAudioSourcesParent = Object::Create("Temporary audio sources", &object);
}

void AudioManager::OnStorySceneLoading0(StorySceneId, StorySceneId next) {
  // The prologue's last sounds carry over into the first act.
  if (next == StorySceneId::I1) return;
  // The routines go first, so that the fades are completed below by hand. CompleteFadeAndStop acts
  // only where a stopping fade is pending; other music plays on into the next scene, except that
  // the main menu stops every channel.
  acm->StopManagedRoutines();
  for (const auto& source : SceneAudio()) source->CompleteFadeAndStop();
  for (const auto& [value, channel] : channels) {
    channel->CompleteFadeAndStop();
    if (next == StorySceneId::MainMenu) channel->Stop();
  }
}

AwaitableRoutine AudioManager::Play(Channel channel, const Sound& mx, Volume volume) {
  return GetChannel(channel)->Play(mx, volume);
}

// The order matters: Play cancels the channel's schedule, so scheduling main first would lose it.
AwaitableRoutine AudioManager::PlayWithIntro(Channel channel, const Sound& intro, const Sound& main, Volume volume) {
  const AwaitableRoutine played = Play(channel, intro, volume);
  GetChannel(channel)->ScheduleClip(main, volume);
  return played;
}

AwaitableRoutine AudioManager::PlayAndFadeIn(Channel channel, const Sound& clip, Volume volume, float fadeDuration) {
  // The test is needed even with a volume given, because the argument of value_or reads
  // clip->nominalVolume in either case.
  if (!clip.Get()) return AwaitableRoutine::NoOp;
  // Play has to come before the fade because it stops any fade on the channel. Starting at 0 keeps
  // the first moment silent.
  const AwaitableRoutine played = Play(channel, clip, 0);
  GetChannel(channel)->FadeVolume(0, volume.value_or(clip->nominalVolume), fadeDuration, false);
  return played;
}

// The fade may outlast the intro: main then starts at the volume reached so far, and the fade
// carries on over it.
AwaitableRoutine AudioManager::PlayAndFadeInWithIntro(Channel channel, const Sound& intro, const Sound& main,
                                                      Volume volume, float fadeDuration) {
  const AwaitableRoutine played = PlayAndFadeIn(channel, intro, volume, fadeDuration);
  GetChannel(channel)->ScheduleClip(main, volume);
  return played;
}

void AudioManager::PlayLoopOn(Channel channel, const Sound& sfx) {
  if (sfx.Get() && !sfx->loop) Log::Error("Playing a non-looping AudioAsset with PlaySfxLoop; use PlaySfx instead!");
  Play(channel, sfx);
}

float AudioManager::Fade(Channel channel, float targetNominalVolume, float fadeDuration, bool stopTrack) {
  const auto source = GetChannel(channel);
  // Read before FadeVolume, which may change it. In the middle of a fade from 1 to 0 this gives
  // about 0.5, not 1.
  const float from = source->NominalVolume();
  source->FadeVolume(from, targetNominalVolume, fadeDuration, stopTrack);
  return from;
}

float AudioManager::FadeTo(Channel channel, float targetNominalVolume, float fadeDuration) {
  return Fade(channel, targetNominalVolume, fadeDuration, false);
}

float AudioManager::FadeOut(Channel channel, float fadeDuration) { return Fade(channel, 0, fadeDuration, false); }

float AudioManager::FadeOutAndStop(Channel channel, float fadeDuration) { return Fade(channel, 0, fadeDuration, true); }

void AudioManager::FadeMultiple(const std::vector<Channel>& fading, float target, float fadeDuration, bool stopTracks) {
  for (const Channel channel : fading) Fade(channel, target, fadeDuration, stopTracks);
}

void AudioManager::FadeOutAndStopMultiple(float fadeDuration, const std::vector<Channel>& fading) {
  FadeMultiple(fading, 0, fadeDuration, true);
}

AwaitableRoutine AudioManager::PlaySfx(const Sound& sfx) {
  if (sfx.Get() && sfx->loop) Log::Error("Playing a looping AudioAsset with PlaySfx; use PlaySfxLoop instead!");
  return PlayWithoutChannel(sfx, {});
}

AwaitableRoutine AudioManager::PlayWithoutChannel(const Sound& asset, Ref<Object> parentObject) {
  if (!asset.Get()) {
    Log::Error("AudioManager.PlayWithoutChannel: Given AudioAsset must not be null");
    return AwaitableRoutine::NoOp;
  }
  const auto source =
      asset->InstantiateAudioSource(parentObject ? *parentObject : *temporaryAudioSourcesParent, asset.Name());
  // Without a clip there is no length to time the removal by, so the new source is removed at
  // once.
  if (!source->clip.Get()) {
    source->object.Destroy();
    return AwaitableRoutine::NoOp;
  }
  const float length = source->clip->Length();
  const auto timer = source->object.Add<TimedSelfDestruct>();
  // A clip of 10 seconds finishes its handle after 10 and loses its source after 11. At a pitch of
  // 0.98 it sounds for about 10.2 seconds, within that grace.
  timer->TimeUntilDestruction = length + kOneShotGraceSeconds;
  source->Play();
  return StartTimer(*timer, length);
}

// Returns a copy, so a source that unregisters while the caller loops does not disturb the loop.
std::vector<Ref<ManagedAudioSource>> AudioManager::SceneAudio() const {
  std::vector<Ref<ManagedAudioSource>> sources;
  for (const auto& [id, source] : sceneAudio) sources.push_back(source);
  return sources;
}

void AudioManager::RegisterAudioChannel(AudioChannel& channel) {
  channel.Id = EnumName(channel.channel);
  channels[channel.channel] = channel;
}

void AudioManager::UnregisterAudioChannel(AudioChannel& channel) {
  // Matches the object and not the key: if a new channel has already taken the same place in the
  // map, the old one leaving does not remove it.
  std::erase_if(channels, [&](const auto& entry) { return entry.second == &channel; });
}

void AudioManager::RegisterAudioSource(ManagedAudioSource& mas) {
  mas.Id = AudioSourceId(mas);
  sceneAudio[mas.Id] = mas;
}

// Relies on Id being unchanged since registration.
void AudioManager::UnregisterAudioSource(ManagedAudioSource& mas) { sceneAudio.erase(mas.Id); }

// Takes the first free number. Two objects named Radio become Radio0 and Radio1; if the first
// leaves, the next one gets Radio0 again.
std::string AudioManager::AudioSourceId(const ManagedAudioSource& mas) const {
  for (int counter = 0;; ++counter) {
    std::string id = mas.object.Name() + std::to_string(counter);
    if (!sceneAudio.contains(id)) return id;
  }
}

}  // namespace sorvane
