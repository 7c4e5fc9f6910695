/*
 * Reads indented scripts of verbs into a tree of steps and plays them against a running session.
 * Run walks the tree and picks the branches, Do sends a step first to the verbs that need no
 * control and then to the others, and Holds judges conditions. PlayUntil goes from scene to scene,
 * and PlayScene runs the stretch named after the one that is on. Between moves the player calls
 * back into BetweenMoves, where a burst may throw an Interruption; PlayScene catches it and
 * resumes at the noted step, improvises or begins again.
 */
#include "playthrough/Route.h"

#include "dialogs/Dialog.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "persistence/CellStores.h"
#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "playthrough/Monkey.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneHandler.h"
#include "utility/Utils.h"

namespace sorvane::playthrough {
namespace {

/// Breaks a stretch off after a burst of misbehaviour.
struct Interruption {
  // May also be CarryOn, when the burst led to another visit; PlayScene then treats it like
  // everything but Improvise.
  Aftermath aftermath;
};

// Items are trimmed and blank ones dropped, so "a | | b" split at '|' gives "a" and "b", and an
// empty text gives no items.
std::vector<std::string> Items(std::string_view text, char separator) {
  std::vector<std::string> items;
  for (const std::string_view item : Split(text, separator)) {
    if (!IsBlank(item)) items.emplace_back(Trim(item));
  }
  return items;
}

/// What precedes the separator and what follows it.
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
  // Only the first separator cuts: "page entry one" at " " gives "page" and "entry one". Without a
  // separator, the whole text comes first and the second part is empty, which callers take as "not
  // given".
  const auto at = text.find(separator);
  return {std::string(Trim(text.substr(0, at))),
          at == text.npos ? "" : std::string(Trim(text.substr(at + separator.size())))};
}

/// The texts of the game's lines, without the marks of the text language, as the player reads them.
const std::vector<std::string>& LinesOfTheGame() {
  // Built at the first call and kept, since "told" conditions may ask for it again and again. If
  // the file cannot be read the list is empty, and each "told" condition fails as unknown words.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> found;
    const std::string file = Content::Current().Read("localization/en_US.xml").value_or("");
    // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and is not decoded a
    // second time into "<".
    constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (auto at = file.find("<string "); at != std::string::npos; at = file.find("<string ", at + 1)) {
      const auto begin = file.find('>', at), end = file.find("</string>", at);
      if (begin == std::string::npos || end == std::string::npos || begin > end) continue;
      std::string text = file.substr(begin + 1, end - begin - 1), read;
      for (const auto& [entity, sign] : kEntities) {
        // The search goes on behind the inserted sign, so "&amp;amp;" becomes "&amp;" and stays
        // so.
        for (auto each = text.find(entity); each != std::string::npos; each = text.find(entity, each + sign.size())) {
          text.replace(each, entity.size(), sign);
        }
      }
      // "\[command:argument]words\\" shows the words alone.
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\[") == 0) {
          // Stops on the bracket, which the loop's own increment then passes. If no bracket closes
          // the command, the rest of the text is dropped.
          i = std::min(text.find(']', i), text.size() - 1);
        } else if (text.compare(i, 2, "\\\\") == 0) {
          ++i;
        } else {
          read += text[i];
        }
      }
      found.push_back(std::move(read));
    }
    return found;
  }();
  return lines;
}

std::vector<Step> ReadNamed(std::string_view folder, std::string_view name) {
  return ReadRoute(std::filesystem::path(SORVANE_PLAYTHROUGH_DIR) / folder / fmt::format("{}.route", name));
}

std::vector<Step> ReadStretch(std::string_view name) { return ReadNamed("stretches", name); }

// Throws for an unknown name, so that a misspelt flag stops the route instead of counting as
// unset.
const FieldInfo& StoryField(std::string_view name) {
  if (const FieldInfo* field = TypeOf<GameState>().FindField(name)) return *field;
  throw Failure("there is no story flag '{}'", name);
}

// Takes "case:id", "answer:a/b/c", "email:id", "news:id" or a story field. A field alone is set to
// "true", and "Name=3" parses "3" into it. Any other kind before a colon ends up in StoryField
// with its whole text and fails there. An answer needs all three parts, or at() throws.
void PutIntoSavegame(const std::string& item) {
  GameCell& cell = *GameCell::Current();
  if (const auto [kind, id] = Cut(item, ":"); kind == "case") {
    cell.Cases.SetCaseState(id, CaseState::Ongoing);
  } else if (kind == "answer") {
    const auto parts = Items(id, '/');
    cell.Cases.SetCurrentAttributeId(parts.at(0), parts.at(1), parts.at(2));
  } else if (kind == "email") {
    cell.Emails.SetEmailState(id, ArticleState::Unread);
  } else if (kind == "news") {
    cell.News.SetNewsArticleState(id, ArticleState::Unread);
  } else {
    const auto [name, value] = Cut(item, "=");
    const FieldInfo& field = StoryField(name);
    if (!field.type->parse(field.locate(GameState::Current().Get()), value.empty() ? "true" : value))
      throw Failure("bad value in '{}'", item);
  }
}

}  // namespace

// Indentation alone makes the blocks: a line that is deeper than the one before belongs to the
// block of that step. Text after '#' is ignored, wherever it stands in the line.
std::vector<Step> ReadRoute(const std::filesystem::path& file) {
  const std::string text = ReadWholeFile(file);
  std::vector<Step> steps;
  // The open blocks, with the indentation of their first line.
  std::vector<std::pair<std::size_t, std::vector<Step>*>> open{{0, &steps}};
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Blank and comment lines count too, so that a step's source gives its true place in the file.
    ++number;
    line = line.substr(0, line.find('#'));
    if (IsBlank(line)) continue;
    const std::size_t indentation = line.find_first_not_of(' ');
    // With indentations 0, 2, 2, 0 the second line opens a block, the third joins it and the
    // fourth closes it. A vector grows only after the blocks inside its steps have been popped, so
    // the stored pointers never outlive a reallocation. The lowest entry has indentation 0 and is
    // never popped.
    if (indentation > open.back().first && !open.back().second->empty())
      open.emplace_back(indentation, &open.back().second->back().block);
    while (indentation < open.back().first) open.pop_back();
    auto [verb, arguments] = Cut(Trim(line), " ");
    // The source is more than a label for messages: skipTo_ is compared with it to find the step
    // to resume at.
    open.back().second->push_back(
        {fmt::format("{}:{}", file.filename().string(), number), std::move(verb), std::move(arguments)});
  }
  return steps;
}

RouteRunner::RouteRunner(Session& session, InputDevice device, RouteOptions options)
    : session_(session),
      hands_(session, device),
      player_(session, hands_),
      options_(std::move(options)),
      monkey_(session, hands_, player_, options_.seed) {
  // The plan must exist before the first scene begins. The callbacks set below capture this, so
  // the runner has to stay at its address for as long as the session and player may call them.
  monkey_.Plan(options_.monkeyBursts, options_.sceneLengths);
  player_.betweenMoves = [this] { BetweenMoves(); };
  player_.onSight = [this](std::string_view what) { Shoot(what); };
  session_.afterFrame = [this] { AfterFrame(); };
}

void RouteRunner::AfterFrame() {
  // An interval shorter than one frame truncates to 0, which turns timed pictures off and keeps
  // the modulo below from dividing by zero.
  const auto interval = static_cast<std::int64_t>(options_.shotInterval * kFramesPerSecond);
  if (interval > 0 && session_.report.frames % interval == 0) Shoot("timed");
}

void RouteRunner::Shoot(std::string_view what) {
  if (options_.shots.empty()) return;
  // The running number keeps the pictures in order and their names distinct. Slashes and spaces
  // are replaced because the last part may be free text from a route, and a slash would name a
  // folder.
  std::string name = fmt::format("{:04}-{}-{}.png", ++shotCount_, session_.Scene(), what);
  std::ranges::replace_if(name, [](char c) { return c == '/' || c == ' '; }, '_');
  session_.SavePicture(options_.shots / name);
}

void RouteRunner::Run(const std::vector<Step>& steps) {
  // Whether a branch of the current if/else chain has been run. Each nested block has its own, as
  // Run calls itself for it.
  bool taken = false;
  for (const Step& step : steps) {
    position_ = fmt::format("{}: {} {}", step.source, step.verb, step.arguments);
    if (step.verb == "if" || step.verb == "else") {
      // A plain "else" gives an empty condition, which always holds; "else if x" gives "x".
      const std::string condition = step.verb == "if" ? step.arguments : Cut(step.arguments, "if ").second;
      if (step.verb == "if") taken = false;
      // Flags are set by the dialogue that the last step has begun.
      if (!taken && std::ranges::any_of(condition, [](char c) { return c == ':' || std::isupper(c); }))
        player_.Settle();
      // Once a disturbed scene is over, the flags may already speak for what comes next, so the
      // rest of the stretch is left alone.
      if (inScene_ && IsDisturbed() && player_.IsSceneOver()) return;
      // Conditions are judged even while steps are being skipped, since the step to resume at may
      // lie inside a block.
      if (!taken && (taken = Holds(condition))) Run(step.block);
    } else {
      Do(step);
    }
  }
}

void RouteRunner::Do(const Step& step) {
  if (step.source == skipTo_) skipTo_.clear();
  // Includes are entered while skipping because the step looked for may be in the included
  // stretch.
  if (!skipTo_.empty() && step.verb != "include") return;
  // Noted before anything is done, so that an interrupted step is tried again and not passed over.
  currentStep_ = step.source;
  if (DoWithoutControl(step)) return;
  if (!player_.Settle()) {
    // A burst may have ended the scene early, and then the remaining steps fall away quietly.
    // Undisturbed, a step left over means that the route and the game disagree.
    if (IsDisturbed()) return;
    throw Failure("the scene is over already");
  }
  Attempt([&] { DoWithControl(step); });
  Shoot(step.verb);
}

// Returns whether the verb was dealt with here. If not, Do waits for control and passes the step
// to DoWithControl.
bool RouteRunner::DoWithoutControl(const Step& step) {
  const auto& [source, verb, arguments, block] = step;
  if (verb == "want") {
    // Wishes are the plain lower-case words that conditions can ask for, so "want x" makes a later
    // "if x" hold.
    std::ranges::move(Items(arguments, ' '), std::back_inserter(options_.wishes));
  } else if (verb == "choose") {
    std::ranges::move(Items(arguments, '|'), std::back_inserter(player_.answersToGive));
  } else if (verb == "new") {
    session_.ForgetSave();
    player_.StartOver();
    player_.Play();
  } else if (verb == "continue") {
    player_.Launch();
    player_.Play();
  } else if (verb == "click") {
    player_.Click(arguments);
  } else if (verb == "pause") {
    player_.PressPause();
  } else if (verb == "savegame") {
    StartFromSavegame(arguments);
  } else if (verb == "play") {
    PlayUntil(Cut(arguments, "until ").second);
  } else if (verb == "include") {
    Run(ReadStretch(arguments));
  } else if (verb == "route") {
    // A route started from another states its own wishes, and those of the caller must not steer
    // it.
    options_.wishes.clear();
    Run(ReadNamed("routes", arguments));
  } else if (verb == "expect") {
    // After a burst the story may have gone another way, so expectations are no longer judged.
    if (IsDisturbed()) return true;
    // The result does not matter: an expectation may also be checked once the scene is over.
    player_.Settle();
    if (!Holds(arguments)) {
      std::string failing;
      // Judges the terms one by one again, so that the message names just those that fail.
      for (const std::string& term : Items(arguments, ' ')) {
        if (!Holds(term)) failing += " " + term;
      }
      throw Failure("that does not hold:{}", failing);
    }
  } else if (verb == "shot") {
    Shoot(arguments);
  } else if (verb == "idle") {
    session_.Frames(ParseNumber<int>(arguments).value() * kFramesPerSecond);
  } else if (verb == "wait") {
    const auto seconds = ParseNumber<double>(arguments);
    // "wait 2.5" waits for that many seconds, while "wait for Name" waits for an event or for
    // something usable.
    seconds ? player_.Wait(*seconds) : WaitFor(Cut(arguments, "for ").second);
  } else {
    return verb == "options";
  }
  return true;
}

void RouteRunner::DoWithControl(const Step& step) {
  const auto& [source, verb, arguments, block] = step;
  if (verb == "go" || verb == "walk") {
    const auto [place, event] = Cut(arguments, " until ");
    player_.Go(place, verb == "go", event);
  } else if (verb == "up" || verb == "down") {
    player_.TakeStairs(arguments, verb == "up");
  } else if (verb == "use") {
    player_.Use(arguments);
  } else if (verb == "talk") {
    const auto [name, answers] = Cut(arguments, ":");
    // The answers are queued before the talk starts, because the dialogue may ask for them while
    // Talk is still running.
    std::ranges::move(Items(answers, '|'), std::back_inserter(player_.answersToGive));
    player_.Talk(name);
  } else if (verb == "examine") {
    player_.Examine(arguments);
  } else if (verb == "read") {
    const auto [page, entry] = Cut(arguments, " ");
    player_.Read(page, entry);
  } else if (verb == "sheet") {
    const auto [caseId, answers] = Cut(arguments, " ");
    player_.SubmitSheet(caseId, Items(answers, '|'));
  } else if (verb == "type") {
    player_.Type(arguments);
  } else if (verb == "stand") {
    player_.Stand();
  } else if (verb == "highlight") {
    player_.Highlight();
  } else {
    throw Failure("'{}' is no step", verb);
  }
}

// The end of the scene counts as well, as nothing awaited in it could come after that.
void RouteRunner::WaitFor(const std::string& eventOrName) {
  player_.HopeFor(
      [&] { return player_.IsSceneOver() || session_.HasFired(eventOrName) || Player::CanUse(eventOrName); },
      eventOrName);
}

// The savegame is made as a fixture, in a run of its own; the game that plays it knows only the file.
void RouteRunner::StartFromSavegame(const std::string& description) {
  const auto [sceneName, contents] = Cut(description, " ");
  const auto scene = Utils::Enums::Parse<StorySceneId>(sceneName);
  session_.ForgetSave();
  // Made from nothing but the line, whatever the slot held.
  player_.StartOver();
  // Comes before the items, so that what the line states is put on top of this groundwork.
  if (StorySceneIds::IsSameOrAfter(scene, StorySceneId::I1)) GameCell::InitializeForDize(*GameCell::Current());
  for (const std::string& item : Items(contents, ' ')) PutIntoSavegame(item);
  GameMetadata::Current()->lastStoryScene = scene;
  if (!SavegameManager::Instance()->WriteEverything()) throw Failure("the savegame cannot be written");
  // The second launch makes the game start from the written file and not from the cell filled
  // above.
  player_.Launch();
  player_.Play();
}

void RouteRunner::PlayUntil(const std::string& goal) {
  // "next" leaves no goal, so hasArrived holds at once and the loop below plays a single scene.
  const auto last = goal == "next" ? std::nullopt : std::optional(Utils::Enums::Parse<StorySceneId>(goal));
  const auto hasArrived = [&] {
    // A switch that has begun counts as arrival, though the old scene is still on.
    const StorySceneId next = session_.Exit().value_or(session_.Scene());
    // A burst may run past the goal, or onto a branch that goes round it.
    return !last || next == last ||
           (IsDisturbed() && (next == StorySceneId::MainMenu || StorySceneIds::IsSameOrAfter(next, *last)));
  };
  do {
    if (session_.Exit()) player_.WaitForNextScene();
    // Nothing comes of waiting there: the main menu plays on until someone presses Play.
    if (session_.Scene() == StorySceneId::MainMenu && !hasArrived())
      throw Failure("the story is back at the main menu without having come to {}", goal);
    // The story goes one way: a goal that lies behind it is never come to, and playing on to the end proves nothing.
    if (last && !hasArrived() && session_.Scene() != *last && StorySceneIds::IsSameOrAfter(session_.Scene(), *last))
      throw Failure("the story is at {}, which comes after {}: it will not come to {}", session_.Scene(), goal, goal);
    if (session_.Scene() != StorySceneId::MainMenu) PlayScene();
  } while (!hasArrived());
  // Steps that follow will want to use the menu itself, so a switch that has merely begun is not
  // enough here.
  if (last == StorySceneId::MainMenu && session_.Exit()) player_.WaitForNextScene();
}

void RouteRunner::PlayScene() {
  const StorySceneId scene = session_.Scene();
  // Relaunching at the start of a scene proves that it can be played from the save. It is left out
  // where a burst has led into this visit, as that would undo the straying.
  if (options_.reload && StorySceneIds::IsGameScene(scene) && strayedIn_ != session_.Visit()) {
    player_.Launch();
    player_.Play();
  }
  player_.BeginScene();
  monkey_.BeginScene();
  // Each interruption leads to another attempt, until the stretch is through or the burst has led
  // to a different scene.
  for (bool isOver = false; !isOver;) {
    try {
      inScene_ = true;
      strayedIn_ == session_.Visit() ? Improvise() : PlayStretch();
      isOver = true;
    } catch (const Interruption& interruption) {
      isOver = session_.Scene() != scene;
      if (interruption.aftermath == Aftermath::Improvise) {
        // Taken after the burst, so if that led into another scene, the next call of PlayScene
        // improvises there from the start.
        strayedIn_ = session_.Visit();
        if (!isOver) skipTo_ = currentStep_;
      } else {
        // The scene is begun afresh, so answers queued by the broken attempt would otherwise be
        // given twice.
        player_.answersToGive.clear();
        skipTo_.clear();
        player_.BeginScene();
        monkey_.BeginScene();
      }
    }
    // Reset after every attempt, so that no burst strikes between scenes or during a launch.
    inScene_ = player_.improvising = false;
  }
  // An answer that was never asked for points to a slip in the route or a changed dialogue. After
  // a burst it proves nothing.
  if (!player_.answersToGive.empty() && !IsDisturbed())
    throw Failure("the answer '{}' never came up in {}", player_.answersToGive.front(), scene);
  player_.answersToGive.clear();
  skipTo_.clear();
}

void RouteRunner::PlayStretch() {
  const StorySceneId scene = session_.Scene();
  Run(ReadStretch(EnumName(scene)));
  position_ = fmt::format("the end of {}.route", scene);
  // With no current step, an interruption during this last wait lets improvising go through the
  // stretch from its top.
  currentStep_.clear();
  player_.HopeFor([this] { return player_.IsSceneOver(); }, "the scene to end");
}

// He goes through the stretch again and again, doing what of it can be done, and tries other things in between.
void RouteRunner::Improvise() {
  constexpr int kMostRounds = 25;
  player_.improvising = true;
  for (int round = 0; player_.Settle(); ++round) {
    if (round == kMostRounds) throw Failure("the scene can no longer be finished");
    // Rounds 0 and 1 try no ideas, round 2 tries one, and from round 6 on it is five each time.
    // The stretch itself thus gets the first chances.
    for (int idea = 1; idea < std::min(round, 6) && player_.Settle(); ++idea) {
      Attempt([this] { player_.Wander(monkey_.Dice()); });
    }
    if (player_.Settle()) PlayStretch();
    // If the step to resume at was not reached, for instance because its condition no longer
    // holds, the next round must not skip everything again.
    skipTo_.clear();
  }
  // A burst may be waiting for the fade.
  BetweenMoves();
}

// On a plain run each failure goes through to the caller. When improvising, being stuck or losing
// the target ends this one action only; an Interruption still passes, as PlayScene has to see it.
void RouteRunner::Attempt(const std::function<void()>& action) {
  if (!player_.improvising) return action();
  try {
    player_.FindFeet();
    // Getting up and coming off the stairs takes time in which control may be lost, so it is asked
    // for again.
    if (player_.Settle()) action();
  } catch (const Stuck& stuck) {
    Log::Info("Giving up {}: {}", position_, stuck.what());
    player_.PutEverythingAway();
  } catch (const EmptyRefError&) {
    // What he was heading for has gone.
    player_.PutEverythingAway();
  }
}

void RouteRunner::BetweenMoves() {
  if (!inScene_) return;
  // The burst is not to run under the rules for improvising; the old value is put back before an
  // Interruption can be thrown here.
  const bool wasImprovising = std::exchange(player_.improvising, false);
  const int visit = session_.Visit();
  const Aftermath aftermath = monkey_.MisbehaveIfDue();
  player_.improvising = wasImprovising;
  // Even a burst that says to carry on breaks the stretch off if the visit has changed, since the
  // remaining steps were meant for the earlier one.
  if (aftermath != Aftermath::CarryOn || session_.Visit() != visit) throw Interruption{aftermath};
}

// All terms must hold, and '!' turns one round: "a !b" needs a and not b. An empty condition
// holds.
bool RouteRunner::Holds(std::string_view condition) const {
  return std::ranges::all_of(Items(condition, ' '), [this](std::string_view term) {
    return term.starts_with('!') ? !HoldsTerm(term.substr(1)) : HoldsTerm(term);
  });
}

bool RouteRunner::HoldsTerm(std::string_view term) const {
  const Report& report = session_.report;
  if (const auto [kind, value] = Cut(term, ":"); !value.empty()) {
    if (kind == "scene") return EnumName(session_.Exit().value_or(session_.Scene())) == value;
    if (kind == "fired") return session_.HasFired(value);
    if (kind == "heard") {
      // A slip of the pen would never be heard, and the sound be blamed for it.
      if (!AudioClip::Exists(value)) throw Failure("'{}': there is no sound '{}' in content/sounds/", term, value);
      return session_.HasHeard(value);
    }
    if (kind == "objective") {
      return std::ranges::count(GameCell::Current()->currentObjectives, fmt::format("objective.{}", value)) == 1;
    }
    if (kind == "once" || kind == "twice") {
      // The slash makes the whole last part match: "door" counts "hall/door" but not
      // "hall/backdoor". "once" means exactly one time, so a repeated event fails it.
      const auto times =
          std::ranges::count_if(report.events, [&](const std::string& event) { return event.ends_with("/" + value); });
      return times == (kind == "once" ? 1 : 2);
    }
    if (kind == "shown") {
      // A slip of the pen would hold whenever the dialogue is not expected, and never when it is.
      if (!Utils::Enums::TryParse<Dialog>(value)) throw Failure("'{}': there is no dialogue '{}'", term, value);
      return std::ranges::count(report.dialogues, value) > 0;
    }
    if (kind == "ending") return report.ending && report.ending == ParseNumber<int>(value);
    if (kind == "told") {
      // Terms are split at spaces, so the words are written with underscores: "told:the_old_key"
      // looks for "the old key".
      std::string words(value);
      std::ranges::replace(words, '_', ' ');
      if (std::ranges::none_of(LinesOfTheGame(),
                               [&](const std::string& line) { return line.find(words) != std::string::npos; })) {
        throw Failure("'{}': no line of the game has the words \"{}\"; copy them from the line, with _ for a space",
                      term, words);
      }
      return report.narration.WasRead(words);
    }
    if (kind == "pictured") return report.pictures.contains(std::string(value));
    if (kind == "earned") return std::ranges::count(report.achievements, value) > 0;
    if (kind == "visible") {
      // An object that is not there counts as not visible, and is no error.
      const auto shown = FindObject(value);
      return shown && shown->Get<SpriteRenderer>()->IsEnabled();
    }
    throw Failure("'{}' is no condition", term);
  }
  if (const auto sign = term.find_first_of("<=>"); sign != term.npos) {
    // For "Count<3" the name is "Count" and the bound 3. A field that is not an int gives null
    // here and is refused below.
    const int* value = StoryField(term.substr(0, sign)).In<int>(GameState::Current().Get());
    const auto bound = ParseNumber<int>(term.substr(sign + 1));
    if (!value || !bound) throw Failure("'{}' does not compare numbers", term);
    return term[sign] == '<' ? *value < *bound : term[sign] == '>' ? *value > *bound : *value == *bound;
  }
  // The order decides what a bare name means: first a flag of the game state, then, if it has a
  // capital letter, one of the scene director, and otherwise a wish. A wish nobody has stated is
  // simply false.
  if (GameState::HasBool(term)) return GameState::Current()->GetBool(term);
  if (std::ranges::any_of(term, [](char c) { return std::isupper(c); })) return SceneDirectorBase::GetBool(term);
  return std::ranges::count(options_.wishes, term) > 0;
}

}  // namespace sorvane::playthrough
