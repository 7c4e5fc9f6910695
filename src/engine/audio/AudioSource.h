// Plays one clip at a time. Its position follows the engine's unscaled clock, so the game runs alike with a sound
// device and without.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// What the next Play plays.
  Asset<AudioClip> clip;
  /// At 0 it plays on unheard. The gain is limited to 1 only at the output.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Whether it plays whenever it is enabled.
  bool playOnEnable = false;
  /// A group of the AudioMixer.
  std::string group = "Sound";
  /// Leaves out the muffling of its group.
  bool bypassEffects = false;
  bool bypassReverbZones = false;
  bool ignoreListenerPause = false;
  /// Above 0, the sound has a place: it is panned, and fades out towards this distance from the listener.
  float range = 0;

  /// Starts the clip anew: from the beginning, or from a position set while it was stopped.
  void Play();
  void Stop();
  /// Also true while the listener's pause holds it.
  bool IsPlaying() const { return bool(playing_); }

  /// The position in seconds.
  float Time() const;
  void SetTime(float seconds);
  std::int64_t TimeSamples() const { return static_cast<std::int64_t>(position_); }
  void SetTimeSamples(std::int64_t samples);

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

 private:
  friend class Audio;
  friend class AudioOutput;

  /// Moves on by one frame.
  void Advance();
  int SampleRate() const;

  Asset<AudioClip> playing_;
  double position_ = 0;
  /// Rises whenever the output has to leave off where it is: at a start, a stop or a jump.
  std::uint32_t take_ = 0;
};

}  // namespace engine
