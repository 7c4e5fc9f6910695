// The world's sound: keeps the playing sources in step with the frames and, if the host opened one, feeds a device.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioMixer;
class AudioOutput;
class AudioSource;

/// Where sounds that have a place are heard from. Without one they are heard at full volume.
class AudioListener : public Component {
 protected:
  void OnEnabled() override;
};

enum class ReverbPreset { Room, Hall, Cave, Tunnel, Church };

/// While enabled, it puts every source that does not bypass it into a room. The one enabled last counts.
class ReverbZone : public Component {
 public:
  static void Describe(Type<ReverbZone>& type);

  ReverbPreset preset = ReverbPreset::Room;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

class Audio {
 public:
  static constexpr int kLoopbackRate = 44100;

  static Audio& Current();
  Audio();
  ~Audio();

  /// Opens the system's sound device. False if there is none; the game then runs silent.
  bool OpenDevice();
  /// Opens a device that plays into memory, from which Render takes the sound.
  bool OpenLoopback();
  /// The loopback device's next stretch of sound, left and right samples in turn.
  std::vector<float> Render(int samples);

  /// Holds every source that does not ignore it.
  bool listenerPaused = false;

  /// What a playing source comes to at the output in this frame.
  struct Sounding {
    /// Before the output limits it to 1.
    float gain = 0;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    float muffle = 0;
    bool paused = false;
  };
  Sounding SoundingOf(const AudioSource& source) const;
  /// The names of the clips that sound in this frame, loud enough to be heard: playing, not held by the pause. A clip
  /// that `known` answers true of is passed over before it is weighed, which a listener that asks every frame wants.
  std::vector<std::string_view> Heard(const std::function<bool(std::string_view)>& known = {}) const;

 private:
  friend class AudioListener;
  friend class AudioMixer;
  friend class AudioOutput;
  friend class AudioSource;
  friend class ReverbZone;

  void Step();

  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<ReverbZone>> zones_;
  Ref<AudioMixer> mixer_;
  Ref<AudioListener> listener_;
  std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
