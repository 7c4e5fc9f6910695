/*
 * Reads words into the steps of a pattern, and finds the pitches of chord tones with a pattern as
 * the harmony. Parse takes the length and the accent off a word and gives each part between commas
 * to ParseTone. In a harmony the first tone of a step is the bass and the others are the chord,
 * which is what PitchesOf counts by.
 */
#include "sound/Pattern.h"

#include <numeric>

#include "driver/Text.h"

namespace content::sound {
namespace {

constexpr int kMiddleC = 60;
constexpr float kAccent = 1.4f;
constexpr float kGhost = 0.45f;

std::optional<Tone> ParseTone(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text == "x") return Tone{.value = kMiddleC};
  if (text[0] == '*' || std::isdigit(text[0])) {
    const auto semitones = text.size() > 1 ? engine::ParseNumber<int>(text.substr(1)) : 0;
    // A place in the chord is a single digit, so "12" is refused while "1+12" is place 1, raised
    // by 12 semitones. For `*` the value below means nothing, and PitchesOf does not read it.
    if (!semitones || (text.size() > 1 && std::isdigit(text[1]))) return std::nullopt;
    return Tone{text[0] == '*' ? Tone::Kind::WholeChord : Tone::Kind::OfChord, text[0] - '0', *semitones};
  }
  // The index of a letter is its distance from c in semitones, with dots for the black keys: e is
  // at 4, f at 5.
  const std::size_t letter = std::string_view("c.d.ef.g.a.b").find(text[0]);
  if (letter == std::string_view::npos || text[0] == '.' || text.size() < 2) return std::nullopt;
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  const auto octave = engine::ParseNumber<int>(text.substr(accidental == 0 ? 1 : 2));
  if (!octave) return std::nullopt;
  // a4 is 12 * 5 + 9 = 69, and c4 is 60, the same as kMiddleC.
  return Tone{.value = 12 * (*octave + 1) + static_cast<int>(letter) + accidental};
}

}  // namespace

Pattern Pattern::Parse(std::span<const std::string> words, const Location& where) {
  Pattern pattern;
  // Kept outside the loop, so that a length holds for the words that follow.
  double beats = 1;
  for (const std::string& word : words) {
    if (word == "|") continue;
    const auto wrong = [&] {
      return Mistake(where, fmt::format("'{}' is neither a pattern nor a step such as c#4:2, 1+12, * or -", word));
    };
    std::string_view text = word;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
      // A length that cannot be read becomes 0 and fails together with zero and negative ones.
      beats = engine::ParseNumber<double>(text.substr(colon + 1)).value_or(0);
      if (beats <= 0) throw wrong();
      text = text.substr(0, colon);
    }
    Step& step = pattern.steps.emplace_back(Step{.beats = beats});
    // The length is already cut off, so the accent stands before the colon: "c4!:2".
    if (text.ends_with('!') || text.ends_with('?')) {
      step.gain = text.ends_with('!') ? kAccent : kGhost;
      text.remove_suffix(1);
    }
    // A rest stays in the pattern without tones, as its beats still count.
    if (text == "-") continue;
    for (const auto& part : Split(text, ',')) {
      const auto tone = ParseTone(part);
      if (!tone) throw wrong();
      step.tones.push_back(*tone);
    }
  }
  return pattern;
}

double Pattern::Beats() const {
  return std::accumulate(steps.begin(), steps.end(), 0.0,
                         [](double sum, const Step& step) { return sum + step.beats; });
}

std::vector<int> Pattern::PitchesOf(const Tone& tone, double beat) const {
  if (tone.kind == Tone::Kind::Fixed) return {tone.value};
  if (steps.empty()) return {};
  // A little ahead, so that rounding cannot leave a note on the bar line with the chord before it.
  beat = std::fmod(beat + 1e-4, Beats());
  // With two chords of 4 beats, beat 4 passes the first and lands on the second; beat 12 is again
  // beat 4. The last step takes whatever is left, so the search cannot run off the end.
  auto chord = steps.begin();
  while (chord + 1 != steps.end() && (beat -= chord->beats) >= 0) ++chord;

  const auto& tones = chord->tones;
  // A rest or a bass alone has no chord to choose from.
  if (tones.size() < 2) return {};
  std::vector<int> pitches;
  if (tone.kind == Tone::Kind::WholeChord) {
    for (std::size_t i = 1; i < tones.size(); ++i) pitches.push_back(tones[i].value + tone.semitones);
  } else if (tone.value == 0) {
    pitches.push_back(tones[0].value + tone.semitones);
  } else {
    // Places beyond the top go on an octave higher.
    const auto [octaves, place] = std::div(tone.value - 1, static_cast<int>(tones.size()) - 1);
    // Over a chord of three tones above the bass, place 5 gives one octave and place 1: the second
    // chord tone, 12 semitones up.
    pitches.push_back(tones[1 + place].value + 12 * octaves + tone.semitones);
  }
  return pitches;
}

}  // namespace content::sound
