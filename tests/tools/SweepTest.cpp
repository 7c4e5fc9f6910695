// Makes one mistake at a time in the game's own content, drawn with a seed, and holds the check to telling it: at the
// line where it was made or where the broken name is asked for, alone, and with the true name where that is near.
//
// SORVANE_SWEEP_MISTAKES=N draws N mistakes instead of the usual few; SORVANE_SWEEP_SEED=S makes only the mistake of
// that seed, as a failure prints it; SORVANE_SWEEP_LIST=1 lists the mistakes drawn and makes none.

#include <nlohmann/json.hpp>

#include <random>
#include <regex>

#include "app/ComponentTypes.h"
#include "communicator/GlossaryTerm.h"
#include "driver/Text.h"
#include "engine/core/Files.h"
#include "tools/ContentTest.h"

namespace content {
namespace {

// Each mistake costs a build and a check of the whole content: a few seconds, and fifteen or more under the sanitizers,
// where the usual ones are those once missed.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SORVANE_SWEEP_SANITIZED
#endif
#endif
#ifdef SORVANE_SWEEP_SANITIZED
constexpr int kUsualCount = 3;
#else
constexpr int kUsualCount = 30;
#endif
constexpr unsigned kFirstSeed = 4700;
/// Of mistakes that the check once missed, or told at another line or without the true name, drawn before all others:
/// an answer that the code judges, a flag of a choice, a sound with two letters swapped, a misspelt string, the title
/// of a tab of the cell, a sprite in a component's fields on a line of their own.
constexpr unsigned kOnceMissed[] = {4702, 4713, 4745, 4717, 4701, 4736};

const std::filesystem::path kTop = std::filesystem::path(SORVANE_TESTS_DIR).parent_path();

/// Whether one slip of the pen turns one into the other: a letter left out, added or changed, or two swapped.
bool IsOneSlipApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  const auto first = std::ranges::mismatch(a, b).in1 - a.begin();
  if (a.size() < b.size()) return a.substr(first) == b.substr(first + 1);
  if (first == std::ssize(a)) return false;
  const bool isSwap = first + 1 < std::ssize(a) && a[first] == b[first + 1] && a[first + 1] == b[first] &&
                      a.substr(first + 2) == b.substr(first + 2);
  return isSwap || a.substr(first + 1) == b.substr(first + 1);
}

/// One place where a name is written, and what kind of name it is.
struct Site {
  std::string kind;
  /// The source's name, "scenes/quarter/geography.yaml".
  std::string file;
  int line = 0;
  /// Of the name within the source's text.
  std::size_t offset = 0;
  std::string name;
  /// Where the name is defined, rather than used: a misspelling there may be told where it is asked for.
  bool isDefinition = false;
};

/// What is made wrong, and what the check must say of it.
struct Slip {
  std::string what;
  std::string file;
  /// The text of that source with the mistake.
  std::string text;
  /// Where a message may be, as "content/FILE:LINE".
  std::set<std::string> places;
  /// The name that the check must offer, if any, beside the misspelt one: at a use the true name, at the use of a
  /// misspelt definition that one.
  std::string trueName, wrongName;
  /// How many files cannot be read.
  std::size_t unreadable = 0;
};

std::string Place(std::string_view file, int line) { return fmt::format("content/{}:{}", file, line); }

/// The lines of a text with their numbers from 1 and their offsets.
struct Line {
  int number;
  std::size_t offset;
  std::string_view text;
};
std::vector<Line> LinesOf(std::string_view text) {
  std::vector<Line> lines;
  std::size_t offset = 0;
  for (const std::string_view line : Split(text, '\n')) {
    lines.push_back({static_cast<int>(lines.size()) + 1, offset, line});
    offset += line.size() + 1;
  }
  return lines;
}

bool IsComment(std::string_view line) { return Trim(line).starts_with('#'); }

/// The content, what it makes when nothing is wrong, and every place where a name of a kind that the check follows is
/// written. Made once: building the real content is what takes time.
class RealContent {
 public:
  RealContent() {
    sorvane::RegisterComponentTypes();
    sources = ReadSources(std::array{kTop / "content"});
    for (Source& source : sources) source.path = "content/" + source.name;
    directors = FindDirectors();
    names = CodeNames::OfTheGame();
    const char* shared = std::getenv("SORVANE_CONTENT_CACHE");
    cache = shared ? std::filesystem::path(shared) : std::filesystem::path(SORVANE_BUILD_DIR) / "content-cache";
    baseline = Run(sources);
    Gather();
  }

  /// The mistakes that the check finds.
  std::set<Problem> Run(const std::vector<Source>& texts) {
    Build build(texts, cache);
    const Script script = RunStages(build);
    Check(build, script, directors, names);
    if (&texts == &sources) {
      files = build.output.files;
      script_ = script;
    }
    return build.output.problems;
  }

  std::set<Problem> Run(const Slip& slip) {
    std::vector<Source> texts = sources;
    for (Source& source : texts) {
      if (source.name == slip.file) source.text = slip.text;
    }
    return Run(texts);
  }

  const Source& SourceNamed(std::string_view name) const { return *std::ranges::find(sources, name, &Source::name); }

  std::vector<Source> sources;
  Directors directors;
  CodeNames names;
  std::filesystem::path cache;
  std::set<Problem> baseline;
  Files files;
  std::map<std::string, std::vector<Site>> sitesByKind;
  /// Every name of every kind, and every word of the content: a misspelling must be none of them, nor near another.
  std::set<std::string, std::less<>> known;

 private:
  void Gather() {
    std::set<std::string, std::less<>> sounds, sprites, templates, strings, dialogues, includes;
    for (const auto& [file, bytes] : files) {
      const auto slash = file.find('/');
      const std::string stem = std::filesystem::path(file.substr(slash + 1)).replace_extension();
      if (file.starts_with("sounds/")) sounds.insert(stem);
      if (file.starts_with("sprites/") && file.ends_with(".json")) {
        const auto sheet = nlohmann::json::parse(bytes);
        for (const auto& [frame, rect] : sheet["frames"].items()) {
          sprites.insert(fmt::format("{}/{}", stem, frame));
        }
      }
    }
    for (const LocalizedText& string : script_.strings.entries) strings.insert(string.key);
    for (const Dialogue& dialogue : script_.dialogues.entries) dialogues.insert(dialogue.key);
    for (const Source& source : sources) {
      if (source.name.starts_with("templates/")) {
        for (const Line& line : LinesOf(source.text)) {
          if (line.text.empty() || line.text[0] == ' ' || line.text[0] == '#') continue;
          if (const auto colon = line.text.find(':'); colon != std::string_view::npos) {
            templates.insert(std::string(line.text.substr(0, colon)));
          }
        }
      }
      if (source.name.starts_with("scenes/") && !source.name.ends_with(".scene.yaml")) {
        includes.insert(std::filesystem::path(source.name.substr(7)).replace_extension());
      }
    }
    // The code's own table says which it judges, and each answer by its option's place.
    std::set<std::string, std::less<>> caseIds, answers;
    for (const sorvane::CaseAnswerEntry& entry : names.caseAnswers) {
      if (entry.option < 0) {
        caseIds.emplace(entry.caseId);
      } else {
        answers.insert(fmt::format("{}/{}/{}", entry.caseId, entry.option, entry.answer));
      }
    }

    struct Pattern {
      const char* kind;
      const char* folders;
      std::regex regex;
      const std::set<std::string, std::less<>>* among = nullptr;
    };
    const std::string dotted = R"(([a-z][A-Za-z0-9_-]*(?:\.[A-Za-z0-9_:-]+)+))";
    const Pattern patterns[] = {
        {"template", "scenes/ templates/", std::regex(R"(\btemplate: ([A-Za-z][^,}\]#\n]*[^,}\]#\s]))"), &templates},
        {"sprite", "scenes/ templates/", std::regex(R"(\b[a-zA-Z]*[sS]prite: ([a-z][A-Za-z0-9_/.-]*))"), &sprites},
        {"sound", "scenes/ templates/",
         std::regex(R"(\b(?:clip|sound|[A-Za-z]+Sound|sfx[A-Za-z]*): ([a-z][a-z0-9-]*))"), &sounds},
        {"string", "scenes/ templates/ cell/", std::regex(": " + dotted), &strings},
        {"dialogue", "scenes/ templates/",
         std::regex(R"(\b(?:says|[a-zA-Z]*[dD]ialog[A-Za-z]*): ([A-Z]+_[A-Za-z0-9_]+))"), &dialogues},
        {"scene file", "scenes/", std::regex(R"(\binclude: ([a-z][A-Za-z0-9_/-]*))"), &includes},
        {"clue", "scenes/ templates/", std::regex(R"(\bclue(?:Id)?: ([a-z][a-z0-9-]*))")},
        {"door", "scenes/", std::regex(R"(\b(?:to|targetDoor): ([A-Za-z][A-Za-z0-9 ]*[A-Za-z0-9]))")},
        {"label", "screenplay/", std::regex(R"(-> ([a-z0-9_-]+))")},
        {"flag", "screenplay/",
         std::regex(R"(\[if !?([A-Za-z0-9_]+)(?:, !?([A-Za-z0-9_]+))?(?:, !?([A-Za-z0-9_]+))?\])")},
    };
    for (const Source& source : sources) {
      for (const Pattern& pattern : patterns) {
        if (!std::ranges::any_of(Words(pattern.folders), [&](auto f) { return source.name.starts_with(f); })) continue;
        for (const Line& line : LinesOf(source.text)) {
          if (IsComment(line.text)) continue;
          const std::string text(line.text);
          for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern.regex);
               match != std::sregex_iterator(); ++match) {
            for (std::size_t group = 1; group < match->size(); ++group) {
              if (!(*match)[group].matched) continue;
              const std::string name = (*match)[group];
              if (pattern.among && !pattern.among->contains(name)) continue;
              if (std::string_view(pattern.kind) == "label" && name == "end") continue;
              if (std::string_view(pattern.kind) == "door" && source.text.find("name: " + name) == std::string::npos) {
                continue;
              }
              sitesByKind[pattern.kind].push_back({pattern.kind, source.name, line.number,
                                                   line.offset + static_cast<std::size_t>(match->position(group)),
                                                   name});
            }
          }
        }
      }
      if (source.name.starts_with("cell/")) GatherCell(source, caseIds, answers);
      if (source.name.starts_with("strings/")) GatherStrings(source, strings);
    }

    for (const auto* each : {&sounds, &sprites, &templates, &strings, &dialogues, &includes, &caseIds, &answers}) {
      known.insert(each->begin(), each->end());
    }
    for (const Source& source : sources) {
      const std::string words = ReplaceSeparators(source.text);
      for (const std::string_view word : Words(words)) known.emplace(word);
    }
  }

  static std::string ReplaceSeparators(std::string text) {
    for (char& letter : text) {
      if (!std::isalnum(static_cast<unsigned char>(letter)) && !std::strchr("_-./:", letter)) letter = ' ';
    }
    return text;
  }

  /// Strings that one line defines and one place uses, to be removed: the check must tell that use alone.
  void GatherStrings(const Source& source, const std::set<std::string, std::less<>>& strings) {
    if (uses_.empty()) {
      for (const Source& other : sources) {
        if (other.name.starts_with("strings/")) continue;
        const std::string words = ReplaceSeparators(other.text);
        for (const std::string_view word : Words(words)) ++uses_[std::string(word)];
      }
    }
    const auto lines = LinesOf(source.text);
    std::vector<std::pair<std::size_t, std::string>> path;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      const std::size_t indent = line.text.find_first_not_of(' ');
      if (indent == std::string_view::npos || IsComment(line.text)) continue;
      const std::string_view rest = line.text.substr(indent);
      const auto colon = rest.find(':');
      if (colon == std::string_view::npos || rest.starts_with('{') || rest.starts_with('-')) continue;
      while (!path.empty() && path.back().first >= indent) path.pop_back();
      const std::string key(rest.substr(0, colon));
      const std::string_view value = Trim(rest.substr(colon + 1));
      if (value.empty()) {
        path.emplace_back(indent, key);
        continue;
      }
      if (value.starts_with('{') || value.starts_with('|') || value.starts_with('>')) continue;
      std::string id;
      for (const auto& each : path) id += each.second + ".";
      id += key;
      // Not the only member of its map, which would be left empty.
      const auto isSibling = [&](std::size_t j) {
        return j < lines.size() && lines[j].text.find_first_not_of(' ') == indent && !IsComment(lines[j].text);
      };
      if (indent > 0 && (isSibling(i - 1) || isSibling(i + 1)) && strings.contains(id) && uses_[id] == 1) {
        sitesByKind["removed string"].push_back({"removed string", source.name, line.number, line.offset, id, true});
      }
    }
  }

  /// Cases and answers that the code judges, and glossary terms that the code adds, where cell/ defines them.
  void GatherCell(const Source& source, const std::set<std::string, std::less<>>& caseIds,
                  const std::set<std::string, std::less<>>& answers) {
    std::vector<std::pair<std::size_t, std::string>> path;
    /// Of the case being read, in order.
    std::vector<std::string> options;
    for (const Line& line : LinesOf(source.text)) {
      const std::size_t indent = line.text.find_first_not_of(' ');
      if (indent == std::string_view::npos || IsComment(line.text)) continue;
      const std::string_view rest = line.text.substr(indent);
      const auto colon = rest.find(':');
      if (colon == std::string_view::npos) continue;
      while (!path.empty() && path.back().first >= indent) path.pop_back();
      const std::string key(rest.substr(0, colon));
      path.emplace_back(indent, key);
      const auto at = [&](std::size_t within) { return line.offset + indent + within; };
      if (path.size() == 2 && path[0].second == "cases" && caseIds.contains(key)) {
        sitesByKind["case"].push_back({"case", source.name, line.number, at(0), key, true});
      }
      if (path.size() == 3 && path[0].second == "glossary") {
        const std::string term = path[1].second + "/" + key;
        if (std::ranges::count(names.glossaryTerms, term, &sorvane::GlossaryTermEntry::path)) {
          sitesByKind["glossary term"].push_back({"glossary term", source.name, line.number, at(0), key, true});
        }
      }
      // Answers are written as a map on the option's line, or on a line of their own.
      const bool holdsAnswers = (path.size() == 4 && path[2].second == "options") ||
                                (path.size() == 5 && path[2].second == "options" && key == "answers");
      if (path.size() == 2) options.clear();
      if (path.size() == 4 && path[2].second == "options") options.push_back(key);
      if (path[0].second == "cases" && holdsAnswers) {
        const std::string judged = fmt::format("{}/{}/", path[1].second, options.size() - 1);
        for (const std::string& each : answers) {
          if (!each.starts_with(judged)) continue;
          const std::string answer = each.substr(judged.size());
          for (std::size_t found = rest.find(answer + ":"); found != std::string_view::npos;
               found = rest.find(answer + ":", found + 1)) {
            if (found > 0 && std::strchr("{ ,", rest[found - 1])) {
              sitesByKind["answer"].push_back({"answer", source.name, line.number, at(found), answer, true});
            }
          }
        }
      }
    }
  }

  Script script_;
  /// How often each word is written outside strings/.
  std::map<std::string, int, std::less<>> uses_;
};

RealContent& Content() {
  static RealContent content;
  return content;
}

/// The same name with one slip of the pen, which is no other name and near no other.
std::optional<std::string> Misspell(const std::string& name, std::mt19937& random) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    std::string wrong = name;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, name.size() - 2)(random);
    if (!std::isalpha(static_cast<unsigned char>(name[at])) || !std::isalpha(static_cast<unsigned char>(name[at + 1])))
      continue;
    switch (std::uniform_int_distribution(0, 3)(random)) {
      case 0: std::swap(wrong[at], wrong[at + 1]); break;
      case 1: wrong.erase(at, 1); break;
      case 2: wrong.insert(at, 1, wrong[at]); break;
      default: wrong[at] = wrong[at] == 'x' ? 'q' : 'x';
    }
    const auto& known = Content().known;
    if (wrong == name || known.contains(wrong)) continue;
    const bool isNearAnother = std::ranges::any_of(
        known, [&](const std::string& other) { return other != name && IsOneSlipApart(wrong, other); });
    if (!isNearAnother) return wrong;
  }
  return std::nullopt;
}

/// A YAML file with a line that cannot be read after the line drawn.
std::optional<Slip> BreakSyntax(std::mt19937& random) {
  std::vector<const Source*> yaml;
  for (const Source& source : Content().sources) {
    if (source.name.ends_with(".yaml") && !source.name.starts_with("exceptions/")) yaml.push_back(&source);
  }
  const Source& source = *yaml[std::uniform_int_distribution<std::size_t>(0, yaml.size() - 1)(random)];
  const auto lines = LinesOf(source.text);
  const Line& line = lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
  // Only after an entry of a map that ends on its line, so that the new one is read as one of its own.
  const std::string_view trimmed = Trim(line.text);
  if (trimmed.empty() || IsComment(trimmed) || std::strchr("{[,:|>", trimmed.back()) || trimmed.starts_with("-") ||
      trimmed.find(": ") == std::string_view::npos || trimmed.starts_with('{')) {
    return std::nullopt;
  }
  std::string text = source.text;
  text.insert(line.offset + line.text.size(),
              fmt::format("\n{}broken: a: b", line.text.substr(0, line.text.find_first_not_of(' '))));
  return Slip{.what = fmt::format("a line 'broken: a: b' after line {} of {}", line.number, source.name),
              .file = source.name,
              .text = std::move(text),
              .places = {Place(source.name, line.number + 1)},
              .unreadable = 1};
}

/// The lines, other than the site's own, where the name is written: where a misspelt definition may be told.
std::set<std::string> AskedFor(const Site& site) {
  std::set<std::string> places;
  const std::regex whole("(^|[^A-Za-z0-9_-])" +
                         std::regex_replace(site.name, std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)") +
                         "($|[^A-Za-z0-9_-])");
  for (const Source& source : Content().sources) {
    if (source.text.find(site.name) == std::string::npos) continue;
    for (const Line& line : LinesOf(source.text)) {
      const std::string text(line.text);
      if (std::regex_search(text, whole)) places.insert(Place(source.name, line.number));
    }
  }
  for (const sorvane::GlossaryTermEntry& term : Content().names.glossaryTerms) {
    if (term.Id() == site.name) places.insert(fmt::format("{}:{}", sorvane::kGlossaryTermsFile, term.line));
  }
  return places;
}

std::optional<Slip> Draw(unsigned seed) {
  std::mt19937 random(seed);
  // Each kind as often as another, however many of its names the content writes.
  const auto& kinds = Content().sitesByKind;
  const std::size_t kind = std::uniform_int_distribution<std::size_t>(0, kinds.size())(random);
  if (kind == kinds.size()) return BreakSyntax(random);
  const auto& sites = std::next(kinds.begin(), static_cast<std::ptrdiff_t>(kind))->second;
  const Site& site = sites[std::uniform_int_distribution<std::size_t>(0, sites.size() - 1)(random)];
  if (site.kind.starts_with("removed")) {
    std::string text = Content().SourceNamed(site.file).text;
    const std::size_t end = text.find('\n', site.offset);
    text.erase(site.offset, end == std::string::npos ? std::string::npos : end + 1 - site.offset);
    Slip slip{
        .what = fmt::format("the line of the string '{}' at {} taken out", site.name, Place(site.file, site.line)),
        .file = site.file,
        .text = std::move(text),
        .places = AskedFor(site)};
    slip.places.erase(Place(site.file, site.line));
    return slip;
  }
  const auto wrong = Misspell(site.name, random);
  if (!wrong) return std::nullopt;
  std::string text = Content().SourceNamed(site.file).text;
  text.replace(site.offset, site.name.size(), *wrong);
  Slip slip{
      .what = fmt::format("the {} '{}' written '{}' at {}", site.kind, site.name, *wrong, Place(site.file, site.line)),
      .file = site.file,
      .text = std::move(text),
      .places = {Place(site.file, site.line)},
      .trueName = site.name,
      .wrongName = *wrong};
  if (site.isDefinition) slip.places.merge(AskedFor(site));
  return slip;
}

/// What is wrong with what the check said of the slip; empty if it said it right.
std::string Judge(const Slip& slip, const std::set<Problem>& problems) {
  std::string report;
  for (const Problem& problem : problems) report += fmt::format("  {}: {}\n", problem.where.Text(), problem.message);
  const auto fault = [&](std::string_view what) { return fmt::format("{}; the check said:\n{}", what, report); };
  if (problems.empty()) return fault("nothing was told, and the check passed");
  if (problems.size() != std::max<std::size_t>(1, slip.unreadable)) {
    return fault(fmt::format("{} mistakes were told for one", problems.size()));
  }
  const Problem& first = *problems.begin();
  if (!slip.places.contains(first.where.Text())) {
    return fault(fmt::format("it was told at {}, not at {}", first.where.Text(), *slip.places.begin()));
  }
  if (!slip.trueName.empty() && (first.message.find(slip.trueName) == std::string::npos ||
                                 first.message.find(slip.wrongName) == std::string::npos)) {
    return fault(fmt::format("the true name '{}' was not offered", slip.trueName));
  }
  return {};
}

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

TEST(ContentSweep, EachMistakeIsToldOnceAtItsLine) {
  ASSERT_THAT(Content().baseline, testing::IsEmpty()) << "the content has mistakes of its own";
  std::vector<std::pair<unsigned, Slip>> slips;
  const int only = FromEnvironment("SORVANE_SWEEP_SEED", -1);
  const int count = only >= 0 ? 1 : FromEnvironment("SORVANE_SWEEP_MISTAKES", kUsualCount);
  std::vector<unsigned> seeds;
  if (only >= 0) {
    seeds.push_back(only);
  } else {
    seeds.assign(std::begin(kOnceMissed), std::end(kOnceMissed));
    for (unsigned seed = kFirstSeed; seeds.size() < 100u * count; ++seed) {
      if (!std::ranges::count(kOnceMissed, seed)) seeds.push_back(seed);
    }
  }
  // Draws that make no mistake, such as a misspelling that only another name could be, are passed over.
  for (const unsigned seed : seeds) {
    if (std::ssize(slips) == count) break;
    if (auto slip = Draw(seed)) slips.emplace_back(seed, std::move(*slip));
  }
  for (const auto& [seed, slip] : slips) {
    if (FromEnvironment("SORVANE_SWEEP_LIST", 0)) {
      fmt::print("seed {}: {}\n", seed, slip.what);
      continue;
    }
    EXPECT_EQ(Judge(slip, Content().Run(slip)), "") << "seed " << seed << ": " << slip.what;
  }
}

}  // namespace
}  // namespace content
