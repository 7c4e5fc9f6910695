// A sound as its source describes it, with every name resolved. docs/sound.md explains the text form.
#pragma once

#include <string>
#include <vector>

#include "driver/Source.h"

namespace content::sound {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Dust };

/// One oscillator with its envelope and filters. Times are seconds, and a fall is the time it takes to lose 60 dB.
struct Layer {
  Wave wave = Wave::Sine;
  float gain = 1;
  /// A fixed frequency, or else the note's times `ratio`. For dust, grains a second.
  float hz = 0, ratio = 1;
  /// In cents, between the left and the right channel.
  float detune = 0;
  float delay = 0, attack = 0.003f, fall = 0, sustain = 0, release = 0.08f;
  /// Phase modulation by a sine of `fm` times the frequency.
  float fm = 1, index = 0, indexFall = 0;
  /// In semitones: an offset that dies away, and one that builds up over the note.
  float bend = 0, bendFall = 0.2f, glide = 0;
  /// Cents and a share of the gain, both at `rate`.
  float vibrato = 0, tremolo = 0, rate = 5;
  float lowPass = 0, highPass = 0, bandPass = 0, q = 0.7f;
  /// The same two for the low and band pass, in octaves.
  float sweep = 0, sweepFall = 0.5f, open = 0;
  /// A random drift of the filter, in octaves, and of the gain; it turns `drift` times a second.
  float wander = 0, gust = 0, drift = 0.3f;
  float drive = 0;
};

using Patch = std::vector<Layer>;

struct Note {
  /// In seconds.
  double start = 0;
  float length = 0;
  /// 69 is the A of 440 Hz.
  float pitch = 60;
  float gain = 1;
  float pan = 0;
};

struct Track {
  Patch patch;
  std::vector<Note> notes;
  /// How much goes to the reverb and to the echo.
  float wet = 1, echo = 0;
  /// One note that lasts the whole loop and fades over into its own beginning.
  bool isBed = false;
};

enum class Kind { Music, Sting, Ambience, Effect, Ui, Voice };

struct Score {
  std::string name;
  Location where;
  Kind kind = Kind::Effect;
  double seconds = 1;
  float beatSeconds = 1;
  bool loops = false;
  /// The loop that this intro runs into.
  std::string into;
  /// In decibels against the standard loudness of its kind.
  float level = 0;
  /// The reverb's share and its length in seconds.
  float room = 0, decay = 1.2f;
  /// How many versions there are, which differ in all that is left to chance.
  int takes = 1;
  std::vector<Track> tracks;
  /// All the source text that went into it.
  std::string recipe;
};

}  // namespace content::sound
