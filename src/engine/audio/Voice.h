// One OpenAL source, streaming a clip through a short queue of buffers. Private to this folder.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"

namespace engine {

class Voice {
 public:
  struct Settings {
    float gain = 0;
    float pitch = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    float muffle = 0;
    unsigned reverbSlot = 0;
    bool loop = false;
    bool paused = false;

    bool operator==(const Settings&) const = default;
  };

  Voice(Asset<AudioClip> clip, std::int64_t startSample);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Queues another clip without a gap, if the present one is in its last moments and the two are of one format.
  bool ContinueWith(const Asset<AudioClip>& clip);
  void Apply(const Settings& settings);
  /// Tops the queue up. False once all has been heard.
  bool Feed();
  /// The OpenAL source, if it has something to play and is not playing.
  std::optional<unsigned> WaitingSource() const;

 private:
  void Queue(std::span<const float> values);
  int Get(int property) const;

  Asset<AudioClip> clip_;
  std::optional<Decoder> decoder_;
  std::optional<Settings> settings_;
  bool drained_ = false;
  unsigned source_ = 0;
  unsigned filter_ = 0;
  std::vector<unsigned> buffers_;
  std::vector<unsigned> spare_;
};

}  // namespace engine
