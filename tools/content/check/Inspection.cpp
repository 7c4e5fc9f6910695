/*
 * Gives the rules of the check their shared state and their common ways to report. The constructor
 * loads the exceptions first, because Breach compares its subject with them before it reports
 * anything. Fires goes through Breach, so content can excuse an unknown event, whereas
 * RequireString reports to the output directly and has no exceptions.
 */
#include "check/Inspection.h"

#include "driver/Text.h"

namespace content {

// The arguments are kept as references, so they must outlive the inspection.
Inspection::Inspection(Build& run, const Script& words, const Directors& knownDirectors, const CodeNames& codeNames)
    : build(run), script(words), directors(knownDirectors), names(codeNames), output(run.output) {
  for (const Document& document : ReadDocuments(run, "exceptions")) {
    output.Try([&] {
      document.root.AllowOnly({"unanswered", "unknown", "unfired", "unwritten"});
      for (const Node& rule : document.root.AsMap()) {
        for (const Node& exception : rule.AsMap()) {
          if (engine::IsBlank(exception.text)) throw Mistake(exception.where, "an exception needs its reason; add it");
          // One key may hold several patterns, each stored as its own entry under the rule, so a
          // single reason can cover them all.
          for (const std::string_view pattern : Words(exception.key)) exceptions_.emplace(rule.key, pattern);
        }
      }
    });
  }
}

void Inspection::Breach(std::string_view rule, const std::string& subject, const Location& where,
                        std::string_view message) {
  const auto [first, last] = exceptions_.equal_range(rule);
  if (std::any_of(first, last, [&](const auto& exception) { return Matches(exception.second, subject); })) return;
  output.Error(where, fmt::format("{} ({}: {})", message, rule, subject));
}

void Inspection::Fires(const std::string& event, std::span<const sorvane::StorySceneId> scenes, const Location& where) {
  std::optional<sorvane::StorySceneId> firstDirected;
  std::set<std::string> known;
  for (const sorvane::StorySceneId scene : scenes) {
    // Noted before any check, so IsFired is true even for an event that no director knows or a
    // scene that has none.
    fired_.emplace(scene, event);
    if (!directors.contains(scene)) continue;
    if (!firstDirected) firstDirected = scene;
    // The events are pooled: if scene A knows x and scene B knows y, firing y in both passes.
    known.insert(directors.at(scene).events.begin(), directors.at(scene).events.end());
  }
  if (known.contains(event) || !firstDirected) return;
  const Director& director = directors.at(*firstDirected);
  const auto near = NearName(event, {known.begin(), known.end()});
  const std::string mend = near ? fmt::format("did you mean '{}'?", *near)
                                : fmt::format("none is like it; name one of those that {} declares",
                                              director.type.empty() ? "it" : director.type);
  // The subject names only the first scene with a director, so for A and B an exception must match
  // A's, not B's.
  Breach("unknown", fmt::format("{}/{}", *firstDirected, event), where,
         fmt::format("the director has no event '{}'; {}", event, mend));
}

bool Inspection::IsStringKnown(std::string_view id) const {
  // What a file of strings that could not be read defines is missing for the mistake reported there.
  return script.strings.Find(id) || output.MayHaveDefined("strings/", id);
}

void Inspection::RequireString(const std::string& id, const Location& where) {
  if (IsStringKnown(id)) return;
  // Filled at the first missing string and reused for later ones, so a run without mistakes never
  // copies the keys.
  if (stringIds_.empty()) {
    for (const LocalizedText& string : script.strings.entries) stringIds_.push_back(string.key);
  }
  const auto near = NearName(id, stringIds_);
  output.Error(where, near ? fmt::format("there is no string '{}'; did you mean '{}'?", id, *near)
                           : fmt::format("there is no string '{}'; add it to strings/", id));
}

}  // namespace content
