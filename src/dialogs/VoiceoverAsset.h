// One recording of a monologue, and where the subtitle file has its words.
#pragma once

#include "audio/AudioAsset.h"

namespace sorvane {

struct VoiceoverAsset : AudioAsset {
  static void Describe(Type<VoiceoverAsset>& type);

  /// Of its first clip, in seconds.
  float Duration() const;

  std::string subtitleScene;
  std::string subtitleClip;
};

}  // namespace sorvane
