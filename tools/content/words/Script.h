// All that the player reads: strings, dialogues, subtitles and the communicator's entries. They end in one
// localization file, so one stage compiles them, and it hands the check what that needs to know of them.
#pragma once

#include "driver/Definitions.h"
#include "words/Screenplay.h"

namespace content {

inline constexpr std::string_view kLocale = "en_US";

struct LocalizedText {
  /// The string id.
  std::string key;
  Location where;
  std::string text;
};

/// A name that must mean something elsewhere.
struct Mention {
  std::string name;
  Location where;
  /// None if the source belongs to no one story scene.
  sorvane::StorySceneId scene{};
};

/// A case of cell/ as it is written, for the check of what the code names.
struct CaseSheet {
  struct Answer {
    std::string id;
    Location where;
  };
  struct Option {
    std::string id;
    Location where;
    std::vector<Answer> answers;
  };

  std::string id;
  Location where;
  std::vector<Option> options;
  /// False if it has a mistake, which is told at that.
  bool isWhole = false;
};

struct Script {
  Definitions<LocalizedText> strings;
  Definitions<Dialogue> dialogues;
  Definitions<Voiceover> voiceovers;
  /// The story scenes that have a screenplay among the game's own sources, with the first of their files.
  std::map<sorvane::StorySceneId, Location> screenplays;
  /// The files of later layers, which are played by the tests' directors.
  std::set<std::string> fixtures;
  std::vector<Mention> emailEvents, stringIds;
  std::vector<CaseSheet> cases;
};

Script CompileScript(Build& build);

}  // namespace content
