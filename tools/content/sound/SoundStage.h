// Renders content/sounds/*.snd. Every sound becomes the clip sounds/NAME.ogg and the AudioAsset data/NAME.json.
#pragma once

#include "driver/Build.h"

namespace content {

void CompileSounds(Build& build);

/// Renders the sound "voice-bed" at each of these lengths, rounded up to half a second, and answers the clips' names.
std::vector<std::string> AddVoiceoverBeds(Build& build, std::span<const double> seconds);

}  // namespace content
