/*
 * Lays a sound's text out as notes with a start in seconds, a pitch, a gain and a pan. ReadScore
 * makes a Reader for one block, and Read first merges in the sounds it is made from. ReadHead then
 * fills in the score's general fields and the first Setting, and ReadLine turns a body line into a
 * track or, for `use`, reads another block's lines under an adjusted Setting. Places are counted
 * in beats until ReadTrack multiplies them by beatSeconds, so the head has to be read before the
 * body.
 */
#include "sound/ScoreReader.h"

#include "driver/Text.h"
#include "sound/Pattern.h"
#include "sound/Signal.h"

namespace content::sound {
namespace {

constexpr int kBeatsPerBar = 4;
// Bounds both a chain of `=` and nested `use` lines, which could otherwise go round in a circle
// forever.
constexpr int kDeepestNesting = 8;
constexpr double kLongestSeconds = 600;
/// A player is never quite on the beat, nor quite even.
constexpr float kLoosenessSeconds = 0.012f;
constexpr float kUnevenness = 0.12f;

const std::map<std::string, Kind, std::less<>> kKinds = {
    {"music", Kind::Music},   {"sting", Kind::Sting}, {"ambience", Kind::Ambience},
    {"effect", Kind::Effect}, {"ui", Kind::Ui},       {"voice", Kind::Voice}};

const std::map<std::string, Wave, std::less<>> kWaves = {
    {"sine", Wave::Sine},   {"tri", Wave::Triangle}, {"saw", Wave::Saw},       {"square", Wave::Square},
    {"pluck", Wave::Pluck}, {"noise", Wave::Noise},  {"rumble", Wave::Rumble}, {"dust", Wave::Dust}};

// clang-format off
constexpr std::pair<std::string_view, float Layer::*> kLayerOptions[] = {
    {"gain", &Layer::gain}, {"hz", &Layer::hz}, {"ratio", &Layer::ratio}, {"detune", &Layer::detune},
    {"delay", &Layer::delay}, {"a", &Layer::attack}, {"d", &Layer::fall}, {"s", &Layer::sustain}, {"r", &Layer::release},
    {"fm", &Layer::fm}, {"index", &Layer::index}, {"indexd", &Layer::indexFall},
    {"bend", &Layer::bend}, {"bendd", &Layer::bendFall}, {"glide", &Layer::glide},
    {"vib", &Layer::vibrato}, {"trem", &Layer::tremolo}, {"rate", &Layer::rate},
    {"lp", &Layer::lowPass}, {"hp", &Layer::highPass}, {"bp", &Layer::bandPass}, {"q", &Layer::q},
    {"sweep", &Layer::sweep}, {"sweepd", &Layer::sweepFall}, {"open", &Layer::open},
    {"wander", &Layer::wander}, {"gust", &Layer::gust}, {"drift", &Layer::drift}, {"drive", &Layer::drive}};
// clang-format on

/// What a `use` line passes on to the lines that it brings in.
struct Setting {
  // In beats from the start of the whole sound, not of the part being read.
  double from = 0, to = 0;
  float decibels = 0, semitones = 0, swing = 0;
  std::string harmony;
  // Copied along with the rest, so it counts the `use` lines that enclose this one, not all that
  // were met.
  int depth = 0;
};

// Good for one Read, which moves the score out at the end.
class Reader {
 public:
  explicit Reader(const Definitions<Block>& all) : all_(all) {}

  Score Read(const Block& block) {
    Line head = block.head;
    std::vector<Line> body = block.body;
    // "KIND NAME = OTHER" takes over the other's options and lines.
    for (int depth = 0; head.words.size() == 4 && head.words[2] == "="; ++depth) {
      // Eight links of `=` are followed, and a ninth is refused.
      if (depth == kDeepestNesting) throw Mistake(block.where, "this sound is made from itself");
      const Block& other = Lookup(head.words[3], block.where);
      head.words = other.head.words;
      // Insert leaves a key that is already there alone, so the nearest sound wins: tempo=90 here
      // beats tempo=120 in the other. The other's lines go in front of this sound's own.
      head.options.insert(other.head.options.begin(), other.head.options.end());
      body.insert(body.begin(), other.body.begin(), other.body.end());
    }
    Remember(block);
    score_.name = block.key;
    score_.where = block.where;
    const Setting setting = ReadHead(kKinds.at(block.Keyword()), head);
    for (const Line& line : body) ReadLine(line, setting);
    return std::move(score_);
  }

 private:
  // The cache key of the rendered sound is made from this text. Whatever shapes a score has to
  // pass through here, or an edit to it would not cause a new rendering.
  void Remember(const Block& block) {
    score_.recipe += block.head.text + '\n';
    for (const Line& line : block.body) score_.recipe += line.text + '\n';
  }

  const Block& Lookup(const std::string& name, const Location& where) {
    const Block* block = all_.Find(name);
    if (!block) {
      std::vector<std::string> known;
      for (const Block& each : all_.entries) known.push_back(each.key);
      throw Mistake(where, fmt::format("nothing is called '{}'; {}", name, Suggest(name, known)));
    }
    Remember(*block);
    return *block;
  }

  Setting ReadHead(Kind kind, const Line& head) {
    if (head.words.size() > 2) throw Mistake(head.where, fmt::format("'{}' is no option", head.words[2]));
    Options options(head);
    const bool musical = kind == Kind::Music || kind == Kind::Sting;
    score_.kind = kind;
    score_.beatSeconds = 60 / options.Number("tempo", 60);
    score_.into = options.Text("into").value_or("");
    score_.loops = options.Number("loop", kind == Kind::Ambience || (kind == Kind::Music && score_.into.empty())) != 0;
    const double bars = options.Number("bars", 0);
    // Beside `bars`, `len` adds a tail in seconds: tempo=120 bars=8 len=2 gives 8 * 4 * 0.5 + 2 =
    // 18 s.
    score_.seconds = bars * kBeatsPerBar * score_.beatSeconds + options.Number("len", bars > 0 ? 0 : 1);
    // Put as a negation so that NaN fails too: tempo=0 makes a beat infinitely long, and 0 bars
    // times that is NaN.
    if (!(score_.seconds > 0 && score_.seconds <= kLongestSeconds && score_.beatSeconds > 0)) {
      throw Mistake(head.where, fmt::format("a sound needs a tempo above 0, and lasts at most {} s", kLongestSeconds));
    }
    score_.level = options.Number("level", 0);
    score_.room = options.Number("room", musical ? 0.35 : 0);
    score_.decay = options.Number("decay", musical ? 3 : 1.2);
    score_.takes = std::max(1, static_cast<int>(options.Number("takes", 1)));
    // With bars, notes may fill the bars but not the tail after them.
    const Setting setting{.to = bars > 0 ? bars * kBeatsPerBar : score_.seconds / score_.beatSeconds,
                          .semitones = static_cast<float>(options.Number("key", 0)),
                          .swing = static_cast<float>(options.Number("swing", 0)),
                          .harmony = options.Text("on").value_or("")};
    options.RejectUnasked();
    return setting;
  }

  static void ReadLayerOptions(Options& options, Layer& layer) {
    // The present value is the fallback, so an absent option changes nothing. A track's line goes
    // through here once for each layer, so its lp=800 replaces the low pass of them all.
    for (const auto& [key, member] : kLayerOptions) layer.*member = options.Number(key, layer.*member);
  }

  Patch ReadPatch(const std::string& name, const Location& where) {
    // A bare wave name stands for one default layer, and is preferred to a block of the same name.
    if (const auto wave = kWaves.find(name); wave != kWaves.end()) return {{.wave = wave->second}};
    const Block& block = Lookup(name, where);
    if (block.Keyword() != "patch") throw Mistake(where, fmt::format("'{}' is no patch; bring it in with use", name));
    Patch patch;
    for (const Line& line : block.body) {
      const auto wave = kWaves.find(line.words[0]);
      if (wave == kWaves.end()) throw Mistake(line.where, fmt::format("'{}' is no wave", line.words[0]));
      Options options(line);
      ReadLayerOptions(options, patch.emplace_back(Layer{.wave = wave->second}));
      options.RejectUnasked();
    }
    return patch;
  }

  // A word that names a notes block is replaced by the block's steps: its head's words after the
  // name, then those of its body. These are not looked up in turn, so notes blocks do not nest.
  Pattern ReadPattern(std::span<const std::string> words, const Location& where) {
    std::vector<std::string> steps;
    for (const std::string& word : words) {
      if (const Block* named = all_.Find(word); named && named->Keyword() == "notes") {
        Remember(*named);
        steps.insert(steps.end(), named->head.words.begin() + 2, named->head.words.end());
        for (const Line& line : named->body) steps.insert(steps.end(), line.words.begin(), line.words.end());
      } else {
        steps.push_back(word);
      }
    }
    return Pattern::Parse(steps, where);
  }

  void ReadLine(const Line& line, Setting setting) {
    Options options(line);
    // `to` and `from` count from the start of the enclosing part, so `to` is worked out before
    // `from` moves. Inside beats 16 to 32, from=4 to=8 gives min(32, 16 + 8) = 24 and then 20: the
    // line sounds from beat 20 to 24.
    setting.to = std::min(setting.to, setting.from + options.Number("to", setting.to));
    setting.from += options.Number("from", 0);
    // Volume and transposition add up through nested `use` lines, while the innermost `on`
    // replaces the harmony.
    setting.decibels += options.Number("vol", 0);
    setting.semitones += options.Number("key", 0) + 12 * options.Number("oct", 0);
    setting.harmony = options.Text("on").value_or(setting.harmony);
    if (line.words[0] != "use") {
      score_.tracks.push_back(ReadTrack(line, options, setting));
    } else if (++setting.depth == kDeepestNesting) {
      throw Mistake(line.where, "this part uses itself");
    } else {
      for (const std::string& name : std::span(line.words).subspan(1)) {
        for (const Line& used : Lookup(name, line.where).body) ReadLine(used, setting);
      }
    }
    // Comes last because ReadTrack asks for more options. A `use` line knows only the six read
    // above.
    options.RejectUnasked();
  }

  Track ReadTrack(const Line& line, Options& options, const Setting& setting) {
    Track track{.patch = ReadPatch(line.words[0], line.where),
                .wet = static_cast<float>(options.Number("wet", 1)),
                .echo = static_cast<float>(options.Number("echo", 0))};
    for (Layer& layer : track.patch) ReadLayerOptions(options, layer);

    // Seeded by the line's own text, so an edit to another line leaves these chance values alone.
    // The order of the draws counts as well: an extra one shifts all that follow.
    engine::RandomSource random(SeedOf(line.text));
    const bool musical = score_.kind == Kind::Music || score_.kind == Kind::Sting;
    const double span = setting.to - setting.from;
    std::vector<double> starts = options.Numbers("at");
    for (int i = static_cast<int>(options.Number("scatter", 0)); i > 0; --i) starts.push_back(random.Value() * span);
    const double every = options.Number("every", 0);
    // The margin keeps rounding in the sum from adding one more start at the very end of the span.
    for (double beat = 0; every > 0 && beat < span - 1e-4; beat += every) starts.push_back(beat);

    Pattern pattern = ReadPattern(std::span(line.words).subspan(1), line.where);
    const double length = options.Number("len", 0);
    if (pattern.steps.empty()) {
      // A loop's line without steps, starts or `len` becomes a bed; otherwise the single tone
      // below is an ordinary note.
      track.isBed = score_.loops && starts.empty() && length == 0;
      pattern.steps.push_back({.tones = {{.value = 60}}, .beats = length > 0 ? length : span});
    }
    // In music a pattern repeats unless it is placed; in an effect it plays once.
    if (musical && starts.empty()) {
      for (double next = 0; next < span - 1e-4; next += pattern.Beats()) starts.push_back(next);
    }
    if (starts.empty()) starts = {0};

    const Pattern harmony = setting.harmony.empty() ? Pattern() : ReadPattern({&setting.harmony, 1}, line.where);
    const float pan = options.Number("pan", 0), spread = options.Number("spread", 0);
    const float hold = options.Number("hold", 1), strum = options.Number("strum", 0);
    const float rise = options.Number("rise", 0);
    for (double beat : starts) {
      // Drawn once for each start, so all notes of one pass share their detuning, place and
      // weakening. `spread` is in semitones.
      const float detuned = random.Range(-spread, spread), moved = spread > 0 ? random.Range(-0.7f, 0.7f) : 0;
      const float weakened = spread > 0 ? random.Range(0.4f, 1.f) : 1;
      for (const Step& step : pattern.steps) {
        // Drops the steps that would begin at the end of the span or later; a note begun before it
        // keeps its full length.
        if (beat >= span - 1e-4) break;
        const bool offBeat = std::abs(beat - std::floor(beat) - 0.5) < 1e-3;
        // Swing is in beats and delays only what lies halfway between two: swing=0.1 with beats of
        // 0.5 s makes such a step 0.05 s late.
        double start = (setting.from + beat + (offBeat ? setting.swing : 0)) * score_.beatSeconds;
        for (const Tone& tone : step.tones) {
          if (tone.kind != Tone::Kind::Fixed && harmony.steps.empty()) {
            throw Mistake(line.where, "chord tones need a harmony; name one with on=");
          }
          // The harmony is asked for the beat within the whole sound, so a repeated pattern
          // follows the chords as they change.
          for (const int pitch : harmony.PitchesOf(tone, setting.from + beat)) {
            const float uneven = musical ? 1 + random.Range(-kUnevenness, kUnevenness) : 1;
            // With rise=12 over 16 beats, a note on beat 0 is 12 dB down, one on beat 8 is 6 dB
            // down, and the end reaches full volume.
            const float decibels = setting.decibels - rise * static_cast<float>(1 - beat / span);
            track.notes.push_back({.start = start + (musical ? random.Range(0.f, kLoosenessSeconds) : 0),
                                   .length = static_cast<float>(step.beats) * hold * score_.beatSeconds,
                                   .pitch = static_cast<float>(pitch) + setting.semitones + detuned,
                                   .gain = step.gain * uneven * weakened * FromDecibels(decibels),
                                   .pan = std::clamp(pan + moved, -1.f, 1.f)});
            // In seconds, and added after each pitch, so a chord's tones enter one after another.
            // The next step works out its start afresh.
            start += strum;
          }
        }
        beat += step.beats;
      }
    }
    return track;
  }

  const Definitions<Block>& all_;
  Score score_;
};

}  // namespace

std::optional<Score> ReadScore(const Block& block, const Definitions<Block>& all) {
  if (kKinds.contains(block.Keyword())) return Reader(all).Read(block);
  if (block.Keyword() == "patch" || block.Keyword() == "notes" || block.Keyword() == "part") return std::nullopt;
  throw Mistake(
      block.where,
      fmt::format("'{}' is none of patch, notes, part, music, sting, ambience, effect, ui, voice", block.Keyword()));
}

// Each character is mixed with the seed left by those before it, so their order counts. As
// unsigned char, bytes beyond ASCII give the same seed whether or not the platform's char is
// signed.
std::uint64_t SeedOf(std::string_view text) {
  std::uint64_t seed = 0;
  for (const unsigned char character : text) seed = engine::RandomSource(seed + character).Next();
  return seed;
}

}  // namespace content::sound
