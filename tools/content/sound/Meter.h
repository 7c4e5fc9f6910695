// Measures rendered sound.
#pragma once

#include "sound/Signal.h"

namespace content::sound {

/// Loudness is in decibels below full scale, weighted as the ear does: less bass, more treble.
struct Measures {
  /// Over the whole sound, pauses left out.
  float loudness = 0;
  /// Of its loudest fifth of a second.
  float loudest = 0;
  /// The largest sample, from 0 to 1.
  float peak = 0;
  /// How sharply the wave bends from its end into its start, against its sharpest bend within a tenth of a second on
  /// either side. Up to about 1, the seam of a loop cannot be told from the rest.
  float seam = 0;
};

inline constexpr float kAudibleSeam = 2;

Measures Measure(const Signal& signal);

/// The same measure for the seam between two signals.
float Seam(const Signal& before, const Signal& after);

}  // namespace content::sound
