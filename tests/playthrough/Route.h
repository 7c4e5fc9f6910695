// Route files, and the runner that has the automatic player carry them out. README.md has the language.
#pragma once

#include "playthrough/Monkey.h"

namespace sorvane::playthrough {

struct Step {
  /// "file:line".
  std::string source;
  std::string verb, arguments;
  /// What is indented under it.
  std::vector<Step> block;
};

std::vector<Step> ReadRoute(const std::filesystem::path& file);

struct RouteOptions {
  std::vector<std::string> wishes;
  bool reload = false;
  int monkeyBursts = 0;
  /// From a run without them.
  SceneLengths sceneLengths;
  std::uint64_t seed = 1;
  std::filesystem::path shots;
  /// Seconds between pictures, besides those of the steps; 0 for none.
  double shotInterval = 0;
};

class RouteRunner {
 public:
  RouteRunner(Session& session, InputDevice device, RouteOptions options);

  /// Throws Failure.
  void Run(const std::vector<Step>& steps);
  /// The step under way.
  const std::string& Position() const { return position_; }

 private:
  void Do(const Step& step);
  bool DoWithoutControl(const Step& step);
  void DoWithControl(const Step& step);
  void WaitFor(const std::string& eventOrName);
  void StartFromSavegame(const std::string& description);
  void PlayUntil(const std::string& goal);
  void PlayScene();
  void PlayStretch();
  void Improvise();
  /// Does it, unless the player is improvising and it cannot be done.
  void Attempt(const std::function<void()>& action);
  void BetweenMoves();
  bool IsDisturbed() const { return !session_.report.bursts.empty(); }
  bool Holds(std::string_view condition) const;
  bool HoldsTerm(std::string_view term) const;
  void Shoot(std::string_view what);
  void AfterFrame();

  Session& session_;
  Hands hands_;
  Player player_;
  RouteOptions options_;
  std::string position_;
  int shotCount_ = 0;
  Monkey monkey_;
  bool inScene_ = false;
  /// The visit in which the last burst left the player who knows where.
  int strayedIn_ = 0;
  /// Where the step under way is written; an improvising player first skips to the one that was broken off.
  std::string currentStep_, skipTo_;
};

}  // namespace sorvane::playthrough
