// The running game, from launch to quit and perhaps launched again, and the record of what has happened in it.
#pragma once

#include <set>
#include "app/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "game-support/NarrationReading.h"
#include "scenes/StorySceneId.h"

namespace sorvane::playthrough {

/// A step that cannot be done, or something that should not have happened.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<const Args&...> pattern, const Args&... arguments)
      : runtime_error(fmt::format(pattern, arguments...)) {}
};

/// A step that cannot be done from where the player is, although the game may be sound.
class Stuck : public Failure {
 public:
  using Failure::Failure;
};

/// In frames, up to the beginning of the switch away.
using SceneLengths = std::map<StorySceneId, int>;

struct Report {
  std::string ToJson() const;
  /// "Scene: seconds it stood whole of those it takes to read: words".
  std::vector<std::string> UnreadNarration() const;

  std::vector<std::string> scenes, events, dialogues, bursts, errors;
  SceneLengths sceneLengths;
  /// "dialogue/gate/branch".
  std::set<std::string> gates;
  std::optional<int> ending;
  /// Every narration, and how long each of its lines could be read.
  NarrationReading narration;
  /// The drawn pictures that the epilogue was told over.
  std::set<std::string> pictures;
  std::vector<std::string> achievements;
  std::int64_t frames = 0;
  double wallSeconds = 0;
};

class Session : public Tracked {
 public:
  /// In a window, a frame in twenty is drawn there too, and pictures are taken from it.
  Session(std::filesystem::path dataDirectory, std::uint64_t seed, bool verbose, bool windowed = false,
          Vec2i screen = kScreen);

  static constexpr Vec2i kScreen{1280, 720};

  /// Ends the running game, if any, as closing its window would.
  void Launch();
  /// The next savegame to be continued is not one that this game has written.
  void ForgetSave() { savedStory_.clear(); }
  /// Throws Failure once anything unexpected has been logged, or a save has not come back as it was written.
  void Frame();
  void Frames(int count);
  void Post(InputEvent event) { host_->Post(std::move(event)); }
  /// Draws a picture that nobody sees.
  void Draw() { host_->Picture(); }
  void SavePicture(const std::filesystem::path& file);
  /// The input scopes, the player and the waiting routines.
  std::string DescribeState() const;

  StorySceneId Scene() const;
  /// Rises whenever a story scene has loaded.
  int Visit() const { return visit_; }
  /// Where the switch that is under way leads.
  std::optional<StorySceneId> Exit() const { return exit_; }
  bool HasFired(const std::string& event) const { return firedHere_.contains(event); }
  /// Whether the sound has come out of the game's audio in this scene, loud enough to be heard, in any of its takes.
  bool HasHeard(const std::string& sound) const { return heardHere_.contains(sound); }
  /// Rises with every scene event and dialogue.
  std::size_t Progress() const { return report.events.size() + report.dialogues.size(); }

  Report report;
  /// While a burst of misbehaviour is under way.
  bool misbehaving = false;
  /// Runs after every frame.
  std::function<void()> afterFrame;
  /// The folder of the boot archive and the bundle, if not those beside the program.
  std::filesystem::path archives;

 private:
  void OnLogLine(LogLevel level, std::string_view text);
  void OnSceneLoaded(StorySceneId scene);
  void OnSwitch(StorySceneId from, StorySceneId to);
  void ReadEpilogue();
  void Listen();
  /// Keeps the lines that could not be read whole of every narration that has ended since, to fail the run with.
  void JudgeNarration();

  std::filesystem::path dataDirectory_;
  std::uint64_t seed_;
  bool verbose_;
  bool windowed_;
  Vec2i screen_;
  std::optional<Application> game_;
  std::optional<WindowHost> window_;
  std::optional<HeadlessHost> host_;
  int visit_ = 0;
  std::optional<StorySceneId> exit_;
  std::set<std::string> firedHere_;
  std::set<std::string, std::less<>> heardHere_;
  std::int64_t sceneStart_ = 0;
  static constexpr std::size_t kUndisturbed = std::numeric_limits<std::size_t>::max();
  /// The narrations up to this one have been judged.
  std::size_t judged_ = 0;
  /// From a burst of misbehaviour to the end of the scene it ends in, lines may go unread by the player's own doing:
  /// from this narration on, they are not held against the game.
  std::size_t disturbedFrom_ = kUndisturbed;
  /// The lines of narration that could not be read.
  std::vector<std::string> misread_;
  /// The story as the last automatic save should hold it.
  std::string savedStory_;
};

}  // namespace sorvane::playthrough
