// How a change of story scene fades out.
#pragma once

#include "Game.h"
#include "audio/Channel.h"

namespace sorvane {

struct FadeSettings {
  static const FadeSettings FadeWithoutAudio;
  static const FadeSettings FadeWithAudio;

  bool fadeAudio = false;
  float targetAlpha = 1;
  std::optional<Channel> keepThisAudioChannelPlaying;
};

inline constexpr FadeSettings FadeSettings::FadeWithoutAudio{};
inline constexpr FadeSettings FadeSettings::FadeWithAudio{.fadeAudio = true};

}  // namespace sorvane
