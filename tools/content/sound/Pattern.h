// Note patterns: "a4:2 c5:1 - d4,f4,a4:4". A length holds until the next is given.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "driver/Source.h"

namespace content::sound {

struct Tone {
  enum class Kind { Fixed, OfChord, WholeChord };
  Kind kind = Kind::Fixed;
  /// A pitch, or the place in the chord, of which 0 is the bass.
  int value = 0;
  int semitones = 0;
};

struct Step {
  /// None for a rest.
  std::vector<Tone> tones;
  double beats = 1;
  float gain = 1;
};

struct Pattern {
  /// Throws a Mistake for a word that is no step.
  static Pattern Parse(std::span<const std::string> words, const Location& where);

  double Beats() const;
  /// The pitches of a tone at a beat, with this pattern as the harmony, repeated as often as it takes.
  std::vector<int> PitchesOf(const Tone& tone, double beat) const;

  std::vector<Step> steps;
};

}  // namespace content::sound
