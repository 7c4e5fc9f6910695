/*
 * Runs the game frame by frame and stops with a Failure at the first thing that is amiss. The
 * subscriptions made in the constructor fill the report and the sets of what has been fired and
 * heard in the present scene. These handlers do not throw: a bad log line or a changed save leaves
 * an entry in the report's errors, which Frame turns into a Failure after stepping the host.
 * Narration is judged only once it has ended, from Frame and when a scene loads. Launch has to
 * come before Frame, which uses the host without asking whether there is one.
 */
#include "playthrough/Session.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include "cameras/CutsceneScreen.h"
#include "characters/PlayerController.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/SubtitleReader.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/routines/Scheduler.h"
#include "engine/ui/Text.h"
#include "game-support/WordsInTheWay.h"
#include "input/InputScopes.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "platform/Achievements.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane::playthrough {
namespace {

/// What the game logs in normal play.
constexpr std::string_view kOrdinaryProblems[] = {
    // The explosions of the prologue schedule themselves, and players may fire an event again while it runs.
    "There already is a running scene event with the given id",
};

constexpr std::string_view kUnlocked = "Unlocked achievement Name: ";

}  // namespace

std::vector<std::string> Report::UnreadNarration() const {
  std::vector<std::string> unread;
  for (const auto& told : narration.narrations) {
    for (const std::string& line : told.Unread()) unread.push_back(fmt::format("{}: {}", told.place, line));
  }
  return unread;
}

std::string Report::ToJson() const {
  // An ordered_json keeps the keys as written here, where a plain json object would sort them.
  // Without an ending the value is null, so the key is there in either case.
  return nlohmann::ordered_json{{"scenes", scenes},
                                {"events", events},
                                {"dialogues", dialogues},
                                {"gates", gates},
                                {"ending", ending ? nlohmann::ordered_json(*ending) : nullptr},
                                {"achievements", achievements},
                                {"unread", UnreadNarration()},
                                {"bursts", bursts},
                                {"errors", errors},
                                {"game_seconds", frames / kFramesPerSecond},
                                {"wall_seconds", wallSeconds}}
      .dump(1);
}

Session::Session(std::filesystem::path dataDirectory, std::uint64_t seed, bool verbose, bool windowed, Vec2i screen)
    : dataDirectory_(std::move(dataDirectory)), seed_(seed), verbose_(verbose), windowed_(windowed), screen_(screen) {
  // Subscribing here, before Launch can be called, lets the record include what the game logs and
  // loads while it starts.
  Log::OnEveryLine.Subscribe(this, &Session::OnLogLine);
  SceneHandler::OnStorySceneLoading.Subscribe(this, [this](StorySceneId, StorySceneId next) { OnSceneLoaded(next); });
  SceneHandler::OnBeforeSwitchingScene.Subscribe(this, &Session::OnSwitch);
  SceneEventDispatcher::OnSceneEventWatched.Subscribe(this, [this](const std::string& id) {
    firedHere_.insert(id);
    report.events.push_back(fmt::format("{}/{}", Scene(), id));
  });
  DialogStarter::OnDialogStarted.Subscribe(
      this, [this](DialogStarter& starter) { report.dialogues.push_back(EnumName(*starter.NextDialog())); });
}

// The old world is told to quit while its game still exists; then the host and the window go
// before the game they were made after. The report, the visit count and the saved story outlive a
// relaunch, which is what lets OnSwitch compare a continued game with the one that was left.
void Session::Launch() {
  if (game_) World::Current().Quit();
  host_.reset();
  window_.reset();
  game_.reset();
  game_.emplace(
      Options{.dataDirectory = dataDirectory_, .verbose = verbose_},
      Surroundings{.programFolder = archives.empty() ? Surroundings::Real().programFolder : archives, .seed = seed_});
  if (windowed_) window_.emplace(WindowOptions{.title = "Sorvane", .size = screen_, .waitForRefresh = false});
  host_.emplace(screen_);
  game_->Start();
}

void Session::OnLogLine(LogLevel level, std::string_view text) {
  if (text.starts_with(kUnlocked)) {
    // The name ends before the first comma: "Unlocked achievement Name: Storm, 3" gives "Storm".
    // Without a comma the count becomes huge and substr takes the rest of the line.
    const std::string name(text.substr(kUnlocked.size(), text.find(',') - kUnlocked.size()));
    if (std::ranges::count(report.achievements, name) == 0) report.achievements.push_back(name);
  }
  const auto explains = [&](std::string_view ordinary) { return text.starts_with(ordinary); };
  // An ordinary problem is matched by its beginning only, so the id that follows it may vary. Info
  // lines are never errors.
  if (level != LogLevel::Info && std::ranges::none_of(kOrdinaryProblems, explains)) report.errors.emplace_back(text);
}

void Session::OnSceneLoaded(StorySceneId scene) {
  ++visit_;
  sceneStart_ = report.frames;
  // Judging comes before the reset of disturbedFrom_; the other way round, narrations that a burst
  // spoilt in the scene just left would be held against the game.
  JudgeNarration();
  disturbedFrom_ = kUndisturbed;
  firedHere_.clear();
  heardHere_.clear();
  exit_.reset();
  report.scenes.push_back(EnumName(scene));
  if (scene == StorySceneId::Epilog) report.ending = EndingIndex(*GameState::Current());
}

void Session::OnSwitch(StorySceneId from, StorySceneId to) {
  exit_ = to;
  // A second visit to a scene overwrites the length of the first.
  if (StorySceneIds::IsGameScene(from)) report.sceneLengths[from] = static_cast<int>(report.frames - sceneStart_);
  if (to == StorySceneId::Credits) ForgetSave();
  if (!StorySceneIds::IsGameScene(to)) return;

  const ISavegame& savegame = *SavegameManager::Instance()->CurrentSavegame();
  // The story is taken at the switch into a game scene. The scene stands first in it, so a save
  // that leads to another scene differs even if the state and the cell agree.
  const std::string story = fmt::format("{}\n{}\n{}", to, savegame.SerializeGameState(), savegame.SerializeGameCell());
  // Only a game entered from the main menu is compared, and only if a story is remembered; a
  // switch between game scenes merely replaces it. ForgetSave empties it, and the next game is
  // then taken as it comes.
  if (from == StorySceneId::MainMenu && !savedStory_.empty() && story != savedStory_) {
    constexpr std::size_t kShown = 120;
    const std::size_t line = story.rfind('\n', std::ranges::mismatch(story, savedStory_).in1 - story.begin() - 1) + 1;
    report.errors.push_back(fmt::format("the save has changed from\n{}\nto\n{}", savedStory_.substr(line, kShown),
                                        story.substr(line, kShown)));
  }
  savedStory_ = story;
}

void Session::JudgeNarration() {
  const auto& told = report.narration.narrations;
  const auto reader = Find<SubtitleReader>();
  // The last narration does not count as ended while the reader is showing: with three told and
  // the third on screen, only the first two are judged.
  const std::size_t ended = told.size() - (reader && reader->IsShowing() && !told.empty() ? 1 : 0);
  for (; judged_ < ended; ++judged_) {
    // judged_ moves past an excused narration too, so it is not taken up again when disturbedFrom_
    // is reset.
    if (judged_ >= disturbedFrom_) continue;
    for (const std::string& line : told[judged_].Unread()) {
      misread_.push_back(fmt::format("{}: {}", told[judged_].place, line));
    }
  }
}

void Session::ReadEpilogue() {
  if (const auto screen = Find<CutsceneScreen>(); screen && screen->object.IsActive()) {
    report.pictures.emplace(screen->object.FindChild("Cutscene")->Get<Animator>()->CurrentState().name);
  }
}

void Session::Listen() {
  // The takes of a sound are its clips NAME, NAME.2, NAME.3 and so on.
  const auto sound = [](std::string_view clip) {
    // Only a suffix of digits marks a take: "door.2" becomes "door", while "door.old" and "door."
    // stay whole.
    const auto dot = clip.rfind('.');
    return dot != clip.npos && dot + 1 < clip.size() && clip.find_first_not_of("0123456789", dot + 1) == clip.npos
               ? clip.substr(0, dot)
               : clip;
  };
  const auto known = [&](std::string_view clip) { return heardHere_.contains(sound(clip)); };
  for (const std::string_view clip : Audio::Current().Heard(known)) {
    // Asked again because two takes of a sound can come in one list: the first adds the name, and
    // the second then finds it known.
    if (!known(clip)) heardHere_.emplace(sound(clip));
  }
}

// The order decides which failure is reported: a logged error goes before a quit game, and both
// before unread narration and covered words. The frame is counted before the checks, so the one
// that fails is in the report's time. afterFrame runs only if none of them threw.
void Session::Frame() {
  constexpr int kDrawnFrameEvery = 20;
  // Text that lies on words for less than a tenth of a second is not read there, and looking costs a layout of the
  // whole interface.
  constexpr int kLookedAtEvery = 6;
  if (window_) window_->PollEvents();
  host_->Step();
  Listen();
  if (window_ && report.frames % kDrawnFrameEvery == 0) window_->Draw();
  ++report.frames;
  if (!report.errors.empty()) throw Failure("the log says: {}", report.errors.front());
  if (World::Current().HasQuit()) throw Failure("the game has quit");
  report.narration.Watch(1. / kFramesPerSecond, EnumName(Scene()));
  if (const auto& told = report.narration.narrations; misbehaving) {
    // The latest narration is excused as well, since the burst may have cut it short: with four
    // told, the mark is 3. The minimum keeps the earliest mark through a long burst or several,
    // until the next scene loads.
    disturbedFrom_ = std::min(disturbedFrom_, told.empty() ? 0 : told.size() - 1);
  }
  JudgeNarration();
  if (!misread_.empty()) throw Failure("a line of narration could not be read whole, {}", misread_.front());
  if (report.frames % kLookedAtEvery == 0)
    if (const auto inTheWay = WordsInTheWay()) throw Failure("in {}, {}", Scene(), *inTheWay);
  if (Scene() == StorySceneId::Epilog) ReadEpilogue();
  if (afterFrame) afterFrame();
}

void Session::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Session::SavePicture(const std::filesystem::path& file) {
  // Before the first Launch there is nothing to draw, and a failure that early leaves no picture.
  if (!host_) return;
  std::filesystem::create_directories(file.parent_path());
  if (window_) {
    WriteFileAtomically(file, window_->Picture().ToPng());
  } else {
    host_->SavePicture(file);
  }
}

StorySceneId Session::Scene() const {
  const auto handler = SceneHandler::Instance();
  return handler ? handler->CurrentStoryScene() : StorySceneId::None;
}

std::string Session::DescribeState() const {
  if (!game_) return {};
  const auto last = [](const std::vector<std::string>& all) {
    // The size is turned into a signed number so that it can be subtracted from the iterator: of
    // eight entries the last six are shown, of two both.
    return fmt::format("{}", fmt::join(all.end() - std::min<std::ptrdiff_t>(all.size(), 6), all.end(), ", "));
  };
  std::map<std::string, int> waiting;
  // Routines are counted by the first word of their description: "Door opens" and "Door shuts"
  // together give Door 2.
  for (const std::string& owner : PerWorld<Scheduler>().DescribeWaiting()) ++waiting[owner.substr(0, owner.find(' '))];
  const auto player = Find<PlayerController>();
  return fmt::format(
      "bursts: {}\nscene: {}\nplayer: {}\ninput scopes: {}\nlast events: {}\nlast dialogues: {}\nwaiting routines: "
      "{}\n",
      last(report.bursts), Scene(), player ? fmt::format("{}", player->Position()) : "none",
      fmt::join(InputScopes::StackContents(), ", "), last(report.events), last(report.dialogues), waiting);
}

}  // namespace sorvane::playthrough
