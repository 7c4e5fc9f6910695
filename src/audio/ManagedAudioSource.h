// An audio source with an identity, one fade and one queued clip. A new fade or queued clip replaces the old one.
#pragma once

#include "audio/AudioAsset.h"
#include "audio/Channel.h"
#include "utility/AwaitableRoutine.h"
#include "utility/RoutineManager.h"

namespace sorvane {

class AudioManager;
class AudioRoutineManager;

class ManagedAudioSource : public Component {
 public:
  /// Its key with the audio manager, and so part of its routines' keys; empty until it is registered.
  std::string Id;

  /// The handle finishes when the clip has played out, and at once for a loop.
  AwaitableRoutine Play(const Asset<AudioAsset>& audioAsset, std::optional<float> nominalVolumeOverride = {},
                        bool dontCancelSchedules = false);
  /// Plays the asset as soon as the source has stopped. Queued behind a clip that plays, it takes over at the volume
  /// of that moment, and a fade under way goes on.
  void ScheduleClip(Asset<AudioAsset> audioAsset, std::optional<float> nominalVolumeOverride = {});
  void Stop();
  void SetVolume(float nominalVolume);
  void FadeVolume(float fromNominalVolume, float toNominalVolume, float fadeDuration, bool stopAfterFade);
  /// Stops the source now if a fade is on its way to doing so.
  void CompleteFadeAndStop();

  /// Unset while the source is stopped.
  Asset<AudioClip> CurrentClip() const;
  float CurrentTime() const;
  std::int64_t CurrentTimeSamples() const;
  void SetCurrentTimeSamples(std::int64_t samples);
  bool IsPlaying() const;
  bool IsLooping() const;
  float NominalVolume() const;
  float Pitch() const;
  void SetPitch(float pitch);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<AudioManager> audioManager;

 private:
  void StopFade();
  AwaitableRoutine StartClip(const AudioAsset& audioAsset, std::optional<float> nominalVolume);
  Routine Fade(float from, float to, float duration, bool stopAfterFade);
  Routine PlayWhenStopped(Asset<AudioAsset> audioAsset, std::optional<float> nominalVolumeOverride);

  Ref<AudioSource> audioSource;
  Ref<AudioRoutineManager> acm;
  /// The volume at which the running fade will stop the source.
  std::optional<float> stopsAt_;
};

/// One of the fixed channels; never scene audio.
class AudioChannel : public ManagedAudioSource {
 public:
  static void Describe(Type<AudioChannel>& type) { type.Field("channel", &AudioChannel::channel); }

  Channel channel = Channel::Music1;

 private:
  void OnEnabled() override {}
  void OnDisabled() override {}
  void OnStarted() override;
  void OnDestroyed() override;
};

/// Runs every source's fade and queued clip, so that they survive the source's object being switched off.
class AudioRoutineManager : public RoutineManager {
 public:
  static std::string FadeCoId(const ManagedAudioSource& source) { return "fade_" + source.Id; }
  static std::string ScheduleCoId(const ManagedAudioSource& source) { return "schedule_" + source.Id; }

  void StartFadeRoutine(const ManagedAudioSource& source, Routine routine) {
    StartManagedRoutine(FadeCoId(source), std::move(routine));
  }
  void StartScheduleRoutine(const ManagedAudioSource& source, Routine routine) {
    StartManagedRoutine(ScheduleCoId(source), std::move(routine));
  }
  void StopFadeRoutine(const ManagedAudioSource& source) { StopManagedRoutine(FadeCoId(source)); }
  void StopScheduleRoutine(const ManagedAudioSource& source) { StopManagedRoutine(ScheduleCoId(source)); }
};

/// A handle that finishes after that much game time.
AwaitableRoutine StartTimer(Component& owner, float seconds);

}  // namespace sorvane
