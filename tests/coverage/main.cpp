// Holds the reports of the routes against all that the story offers: story-coverage UNREACHABLE REPORT...
// What no route has met, and what is listed as unreachable although one has met it, fails the run.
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
  Content::Current().Mount(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundle.zip");
  const auto library = Object::Create("Dialogs").Add<Dialogs>();
  for (const auto& [id, name] : EnumEntries<Dialog>()) {
    if (id == Dialog{}) continue;
    offered["dialogues"].emplace(name);
    const XmlDialog* dialog = library->Get(id, false);
    if (!dialog) continue;
    for (const XmlDialogNode& node : dialog->nodes.list) {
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
    if (id <= AchievementNames::SHORTCUTS) offered["achievements"].emplace(name);
  }
  AddDialogues(offered);
  return offered;
}

void AddReport(Inventory& met, const content::Directors& directors, const std::filesystem::path& file) {
  const auto report = nlohmann::json::parse(ReadWholeFile(file));
  for (const char* kind : {"scenes", "dialogues", "gates", "achievements"}) {
    for (const auto& name : report.at(kind)) met[kind].insert(name);
  }
  for (const std::string event : report.at("events")) {
    const auto slash = event.find('/');
    met["events"].insert(EventName(directors, event.substr(0, slash), event.substr(slash + 1)));
  }
}

/// Lines of the form "KIND NAME...: reason".
Inventory ReadUnreachable(const std::filesystem::path& file) {
  const std::string text = ReadWholeFile(file);
  Inventory listed;
  for (const std::string_view line : Split(text, '\n')) {
    if (IsBlank(line) || line.starts_with('#')) continue;
    const auto colon = line.find(": ");
    if (colon == line.npos) throw std::runtime_error(fmt::format("This gives no reason: {}", line));
    const auto words = Split(line.substr(0, colon), ' ');
    listed[std::string(words.front())].insert(words.begin() + 1, words.end());
  }
  return listed;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("Usage: story-coverage UNREACHABLE REPORT...");
  RegisterComponentTypes();
  const content::Directors directors = content::FindDirectors();
  Inventory unreachable = ReadUnreachable(argv[1]), met;
  for (const char* report : std::span(argv + 2, argv + argc)) AddReport(met, directors, report);

  int faults = 0;
  for (const auto& [kind, names] : Offered(directors)) {
    const auto complain = [&](std::string_view fault, std::string_view name) {
      fmt::print("{}: {} {}\n", fault, kind, name);
      ++faults;
    };
    for (const std::string& name : names) {
      if (!met[kind].contains(name) && !unreachable[kind].contains(name)) complain("not met", name);
    }
    for (const std::string& name : unreachable[kind]) {
      if (met[kind].contains(name) || !names.contains(name)) complain("wrongly listed as unreachable", name);
    }
    const auto count = std::ranges::count_if(names, [&](const std::string& name) { return met[kind].contains(name); });
    fmt::print("{}: {} of {} met, {} listed as unreachable\n", kind, count, names.size(), unreachable[kind].size());
  }
  return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
