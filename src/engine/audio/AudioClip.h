// A sound file of the content, sounds/NAME.ogg. It stays compressed in memory and is decoded as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  static bool Exists(std::string_view name);
  static std::shared_ptr<const AudioClip> Load(std::string_view name);
  /// From the bytes of a sound file; null if they are none.
  static std::shared_ptr<const AudioClip> FromBytes(std::string bytes);
  /// A clip that takes time and makes no sound.
  static std::shared_ptr<const AudioClip> Silence(float seconds);

  /// In seconds.
  float Length() const { return static_cast<float>(static_cast<double>(samples) / sampleRate); }

  /// Counted for one channel.
  std::int64_t samples = 0;
  int sampleRate = 44100;
  int channels = 1;
  std::string bytes;
};

}  // namespace engine
