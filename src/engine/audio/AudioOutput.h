// Makes an OpenAL device follow what the sources do. It only listens: nothing here changes the game. Private to
// this folder.
#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class Voice;

class AudioOutput {
 public:
  enum class Device { System, Loopback };

  /// Null if there is no such device.
  static std::unique_ptr<AudioOutput> Open(Device kind);
  AudioOutput(ALCdevice* device, ALCcontext* context);
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  void Follow(const Audio& audio);
  std::vector<float> Render(int samples);

 private:
  struct Follower {
    Ref<AudioSource> source;
    std::uint32_t take = 0;
    std::unique_ptr<Voice> voice;
  };

  void Begin(const Ref<AudioSource>& source);
  void Shape(Voice& voice, const AudioSource& source, const Audio& audio) const;
  void SetReverb(std::optional<ReverbPreset> preset);

  ALCdevice* device_;
  ALCcontext* context_;
  unsigned reverbSlot_ = 0;
  unsigned reverbEffect_ = 0;
  std::optional<ReverbPreset> reverb_;
  /// By the serial number of the source.
  std::map<std::uint64_t, Follower> followers_;
};

}  // namespace engine
