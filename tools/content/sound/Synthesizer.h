// Plays one note of a patch.
#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace content::sound {

/// The note with its release, in stereo. A bed has no envelope but two fades that add up when it is laid end on start.
Signal Synthesize(const Patch& patch, float pitch, float length, bool isBed, std::uint64_t seed);

/// Whether two notes of one pitch and length would differ.
bool IsNoisy(const Patch& patch);

}  // namespace content::sound
