// Holds the reports of the routes against all that the story offers: story-coverage UNREACHABLE REPORT...
// What no route has met, and what is listed as unreachable although one has met it, fails the run.
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "app/ComponentTypes.h"
#include "check/Directors.h"
#include "dialogs/Dialogs.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/AchievementNames.h"

using namespace sorvane;

namespace {

/// Names by kind; the kinds are the keys of a report.
using Inventory = std::map<std::string, std::set<std::string>>;

/// An event that every scene offers counts once, as "*/id".
std::string EventName(const content::Directors& directors, const std::string& scene, const std::string& id) {
  return fmt::format("{}/{}", directors.begin()->second.commonEvents.contains(id) ? "*" : scene, id);
}

void AddDialogues(Inventory& offered) {
  const World world;
  // The bundle is looked for beside the executable itself, so the working directory does not
  // matter.
  Content::Current().Mount(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundle.zip");
  const auto library = Object::Create("Dialogs").Add<Dialogs>();
  for (const auto& [id, name] : EnumEntries<Dialog>()) {
    if (id == Dialog{}) continue;
    // The name counts as offered even when the library has no such dialogue; only the gates need
    // its content.
    offered["dialogues"].emplace(name);
    const XmlDialog* dialog = library->Get(id, false);
    if (!dialog) continue;
    for (const XmlDialogNode& node : dialog->nodes.list) {
      // Branches count from 1, so a gate with two choices offers NAME/GATE/1 and NAME/GATE/2. A
      // node that is not gated ends the loop at once.
      for (int branch = 1; node.gated && branch <= node.NumberOfChoices(); ++branch) {
        offered["gates"].insert(fmt::format("{}/{}/{}", name, *node.gated, branch));
      }
    }
  }
}

Inventory Offered(const content::Directors& directors) {
  Inventory offered;
  for (const StorySceneId scene : StorySceneIds::ContentStoryScenesInOrder) offered["scenes"].insert(EnumName(scene));
  for (const auto& [scene, director] : directors) {
    for (const std::string& id : director.events) offered["events"].insert(EventName(directors, EnumName(scene), id));
  }
  for (const auto& [id, name] : EnumEntries<AchievementNames>()) {
    // Relies on the order of the enum: achievements declared with a value after SHORTCUTS are not
    // demanded of the routes.
    if (id <= AchievementNames::SHORTCUTS) offered["achievements"].emplace(name);
  }
  AddDialogues(offered);
  return offered;
}

void AddReport(Inventory& met, const content::Directors& directors, const std::filesystem::path& file) {
  const auto report = nlohmann::json::parse(ReadWholeFile(file));
  // A report must have all of these kinds, and events too; `at` throws for a missing one, which
  // ends the run with status 2.
  for (const char* kind : {"scenes", "dialogues", "gates", "achievements"}) {
    for (const auto& name : report.at(kind)) met[kind].insert(name);
  }
  for (const std::string event : report.at("events")) {
    const auto slash = event.find('/');
    // Goes through the same naming as Offered, so a common event met in one scene counts as met
    // for all.
    met["events"].insert(EventName(directors, event.substr(0, slash), event.substr(slash + 1)));
  }
}

/// Lines of the form "KIND NAME...: reason".
Inventory ReadUnreachable(const std::filesystem::path& file) {
  const std::string text = ReadWholeFile(file);
  Inventory listed;
  for (const std::string_view line : Split(text, '\n')) {
    if (IsBlank(line) || line.starts_with('#')) continue;
    // The reason begins after the first colon followed by a space. "gates A B: reason" lists both
    // A and B under gates, so names cannot contain spaces.
    const auto colon = line.find(": ");
    if (colon == line.npos) throw std::runtime_error(fmt::format("This gives no reason: {}", line));
    const auto words = Split(line.substr(0, colon), ' ');
    listed[std::string(words.front())].insert(words.begin() + 1, words.end());
  }
  return listed;
}

/// The story scenes whose stretches could meet it, as far as its name tells: "I1/x" is of I1, and "II_4_Cox" of II4_1,
/// II4_2 and II4_II5.
std::vector<std::string> ScenesOf(std::string_view kind, std::string_view name) {
  if (kind == "scenes") return {std::string(name)};
  if (kind == "events")
    return name.starts_with("*/") ? std::vector<std::string>() : std::vector{std::string(Split(name, '/')[0])};
  if (kind != "dialogues" && kind != "gates") return {};
  const auto parts = Split(Split(name, '/')[0], '_');
  // "II_4_Cox" gives "ii4_". The underscore added to both sides ends the number, so "i1_" matches
  // the scene I1 but not I10. For a gate, only the dialogue's name before the slash is used.
  const std::string chapter = ToLower(fmt::format("{}{}_", parts[0], parts.size() > 1 ? parts[1] : ""));
  std::vector<std::string> scenes;
  for (const StorySceneId scene : StorySceneIds::ContentStoryScenesInOrder) {
    if (ToLower(fmt::format("{}_", scene)).starts_with(chapter)) scenes.push_back(EnumName(scene));
  }
  return scenes;
}

/// What to do about what no route has met.
std::string Mend(std::string_view kind, std::string_view name) {
  std::vector<std::string> stretches;
  for (const std::string& scene : ScenesOf(kind, name)) {
    stretches.push_back(fmt::format("tests/playthrough/stretches/{}.route", scene));
  }
  // Achievements and common events point to no particular scene, so they get the general wording.
  const std::string where = stretches.empty() ? "the stretch of a story scene in tests/playthrough/stretches/"
                                              : fmt::format("{}", fmt::join(stretches, " or "));
  return fmt::format(
      "extend {} (or a route) to meet it, or, if no play can, list it with the reason in "
      "tests/coverage/unreachable.txt",
      where);
}

}  // namespace

// Returns 0 when everything is accounted for, 1 when there are faults and 2 when an exception,
// such as one from a bad argument or file, stops the check.
int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("Usage: story-coverage UNREACHABLE REPORT...");
  RegisterComponentTypes();
  const content::Directors directors = content::FindDirectors();
  Inventory unreachable = ReadUnreachable(argv[1]), met;
  // All reports add to one inventory, so it is enough that one route has met a thing.
  for (const char* report : std::span(argv + 2, argv + argc)) AddReport(met, directors, report);

  int faults = 0;
  for (const auto& [kind, names] : Offered(directors)) {
    const auto complain = [&](std::string_view fault, std::string_view name, std::string_view mend) {
      fmt::print("{}: {} {}; {}\n", fault, kind, name, mend);
      ++faults;
    };
    for (const std::string& name : names) {
      // Indexing with a kind that has no entry yet creates an empty set, so a kind missing from
      // the list simply excuses nothing.
      if (!met[kind].contains(name) && !unreachable[kind].contains(name)) complain("not met", name, Mend(kind, name));
    }
    for (const std::string& name : unreachable[kind]) {
      // An entry is wrong in two cases: a route has met it, or the story does not offer that name
      // at all, as after a renaming or a misspelling.
      if (met[kind].contains(name) || !names.contains(name)) {
        complain("wrongly listed as unreachable", name, "take it out of tests/coverage/unreachable.txt");
      }
    }
    // Counts over the offered names, so something met that is not on offer cannot raise the figure
    // above the total.
    const auto count = std::ranges::count_if(names, [&](const std::string& name) { return met[kind].contains(name); });
    fmt::print("{}: {} of {} met, {} listed as unreachable\n", kind, count, names.size(), unreachable[kind].size());
  }
  return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
