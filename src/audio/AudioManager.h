// What directors, props and menus call to make a sound. It keeps the channels, the scene's sources and the libraries.
#pragma once

#include "audio/AudioLibraries.h"
#include "audio/ManagedAudioSource.h"
#include "scenes/SceneHandlerEventObserver.h"

namespace sorvane {

struct VoiceoverAsset;
struct VoiceoverPack;
class VoiceoverSchedule;

class AudioManager : public SceneHandlerEventObserver {
 public:
  static constexpr float DefaultFadeDuration = 1;
  static constexpr float SlowFadeDuration = 5;

  using Sound = Asset<AudioAsset>;
  /// Takes the place of the asset's own volume.
  using Volume = std::optional<float>;

  static void Describe(Type<AudioManager>& type);

  const MxLibrary& Mx() const { return *mxLibrary; }
  const SfxLibrary& Sfx() const { return *sfxLibrary; }
  const StingLibrary& Sting() const { return *stingLibrary; }
  /// Those of the current voice-over language.
  const VoiceoverPack& Voiceovers() const;
  AudioRoutineManager& AudioRoutines() const { return *acm; }

  // --- Channels. A handle finishes when the clip, or the intro, has played out.

  AwaitableRoutine Play(Channel channel, const Sound& mx, Volume volume = {});
  AwaitableRoutine PlayWithIntro(Channel channel, const Sound& intro, const Sound& main, Volume volume = {});
  AwaitableRoutine PlayAndFadeIn(Channel channel, const Sound& clip, Volume volume = {},
                                 float fadeDuration = DefaultFadeDuration);
  AwaitableRoutine PlayAndFadeInWithIntro(Channel channel, const Sound& intro, const Sound& main, Volume volume = {},
                                          float fadeDuration = DefaultFadeDuration);
  AwaitableRoutine PlaySting(const Sound& sting) { return Play(Channel::Sting, sting); }
  void PlaySfxLoop(const Sound& sfx) { PlayLoopOn(Channel::SfxLoop, sfx); }
  void PlaySfxLoop2(const Sound& sfx) { PlayLoopOn(Channel::SfxLoop2, sfx); }

  // --- Fades. They return at once, with the volume that the channel had, so that the caller can fade back.

  float Fade(Channel channel, float targetNominalVolume, float fadeDuration, bool stopTrack);
  float FadeTo(Channel channel, float targetNominalVolume, float fadeDuration = DefaultFadeDuration);
  /// The channel plays on, unheard.
  float FadeOut(Channel channel, float fadeDuration = DefaultFadeDuration);
  float FadeOutAndStop(Channel channel, float fadeDuration = DefaultFadeDuration);
  void FadeMultiple(const std::vector<Channel>& fading, float target, float fadeDuration, bool stopTracks);
  void FadeOutAndStopMultiple(float fadeDuration, const std::vector<Channel>& fading);

  // --- One-shots, each on a source of its own.

  AwaitableRoutine PlaySfx(const Sound& sfx);
  /// The sound moves and ends with the parent.
  AwaitableRoutine PlaySfxOn(const Sound& sfx, Ref<Object> parent) { return PlayWithoutChannel(sfx, parent); }
  AwaitableRoutine PlaySfxOn(const Sound& sfx, Component& parent) { return PlayWithoutChannel(sfx, parent.object); }
  AwaitableRoutine PlayWithoutChannel(const Sound& asset, Ref<Object> parentObject);

  // --- Voice-overs, with their subtitles.

  AwaitableRoutine PlayVoiceover(const Asset<VoiceoverAsset>& voiceoverAsset);
  AwaitableRoutine PlayVoiceoverSchedule(VoiceoverSchedule schedule);
  /// No further item starts; the clip that is playing and the subtitles go on.
  void CancelVoiceoverSchedule();

  // --- The registry, which the sources keep up themselves.

  /// Throws std::out_of_range if it is not registered.
  Ref<AudioChannel> GetChannel(Channel channel) const { return channels.at(channel); }
  std::vector<Ref<ManagedAudioSource>> SceneAudio() const;
  void RegisterAudioChannel(AudioChannel& channel);
  void UnregisterAudioChannel(AudioChannel& channel);
  void RegisterAudioSource(ManagedAudioSource& mas);
  void UnregisterAudioSource(ManagedAudioSource& mas);

 protected:
  void OnCreated() override;
  void OnStorySceneLoading0(StorySceneId previous, StorySceneId next) override;

 private:
  std::string AudioSourceId(const ManagedAudioSource& mas) const;
  void PlayLoopOn(Channel channel, const Sound& sfx);

  Ref<AudioRoutineManager> acm;
  Ref<MxLibrary> mxLibrary;
  Ref<SfxLibrary> sfxLibrary;
  Ref<StingLibrary> stingLibrary;
  std::map<Channel, Ref<AudioChannel>> channels;
  std::map<std::string, Ref<ManagedAudioSource>> sceneAudio;
  Ref<Object> temporaryAudioSourcesParent;
};

}  // namespace sorvane
