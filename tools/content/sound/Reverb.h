// The room and the echo that a sound is heard in.
#pragma once

#include "sound/Signal.h"

namespace content::sound {

/// Adds the reverberation of `send` to `mix`. It loses 60 dB in `decaySeconds`, its treble sooner.
void AddReverb(const std::vector<float>& send, float decaySeconds, Signal& mix);

/// Adds repeats of `send` that pass from side to side and grow duller.
void AddEcho(const std::vector<float>& send, float delaySeconds, Signal& mix);

}  // namespace content::sound
