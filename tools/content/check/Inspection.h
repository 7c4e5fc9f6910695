// What the rules of the check share while it runs.
#pragma once

#include "check/Check.h"

namespace content {

class Inspection {
 public:
  Inspection(Build& build, const Script& words, const Directors& knownDirectors, const CodeNames& codeNames);

  const Build& build;
  const Script& script;
  const Directors& directors;
  const CodeNames& names;
  Output& output;
  /// Those told of already.
  std::set<std::string> speakersWithoutPortraits;

  /// Reports a breach of a rule that allows exceptions, unless the subject is listed as one.
  void Breach(std::string_view rule, const std::string& subject, const Location& where, std::string_view message);

  /// Checks that one of the scenes' directors knows the event, and notes that something fires it. Scenes that have
  /// no director are passed over.
  void Fires(const std::string& event, std::span<const sorvane::StorySceneId> scenes, const Location& where);
  bool IsFired(sorvane::StorySceneId scene, const std::string& event) const { return fired_.contains({scene, event}); }

  /// Also true of one that a file of strings with a mistake may define.
  bool IsStringKnown(std::string_view id) const;
  void RequireString(const std::string& id, const Location& where);

 private:
  /// Patterns of subjects by rule.
  std::multimap<std::string, std::string, std::less<>> exceptions_;
  std::set<std::pair<sorvane::StorySceneId, std::string>> fired_;
  /// Those that content defines, made when one is missing.
  std::vector<std::string> stringIds_;
};

// The rules. All need a world that holds the compiled files; those of the story come last, as they ask what is fired.
// Those that ask it of the whole story run only where nothing before them found a mistake.

void CheckObjects(Inspection& inspection, const Files& files);
void CheckTexts(Inspection& inspection);
void CheckDialogues(Inspection& inspection);
void CheckCodeNames(Inspection& inspection);
void CheckStory(Inspection& inspection);

}  // namespace content
