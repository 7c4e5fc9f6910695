// Renders a score: plays its notes, puts them in their room, closes the loop and sets the loudness.
#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace content::sound {

/// What a kind of sound is brought to, in the terms of Measures: the loudest moment of a one-shot effect, and the
/// overall loudness of everything else.
float StandardLoudness(Kind kind, bool loops);

Signal Render(const Score& score, int take = 0);

/// Fades the end of an intro over into the end of its loop, so that the loop's start follows it as it follows itself.
void LeadInto(Signal& intro, const Signal& loop);

}  // namespace content::sound
