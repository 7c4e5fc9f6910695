/*
 * Plays the game step by step through hands_, by looking and trying again. A step names a goal and
 * one attempt, and Persist repeats the attempt until the goal is reached or patience runs out.
 * Attend is the attempt of one who merely waits: it answers dialogues, tutorials and overlays, or
 * lets a frame pass. Walking goes through Approach. BeginScene has to be called when a scene
 * begins, because steps in the world end quietly once the visit it noted is over. A step without
 * progress throws Stuck, a story without progress throws Failure.
 */
#include "playthrough/Player.h"

#include <fmt/ranges.h>
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "characters/Stairs.h"
#include "communicator/CaseSelectionButton.h"
#include "communicator/CellUIManager.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/XmlDialog.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "input/ControlScheme.h"
#include "input/InputScopes.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"
#include "investigation/NumberPadManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "ui/ForegroundItem.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"
#include "world/InteractableTrigger.h"
#include "world/SameLevelDoor.h"

namespace sorvane::playthrough {
namespace {

// In seconds of game time without a scene event or a dialogue.
constexpr double kPatienceForAGuess = 4;
constexpr double kPatienceForAStep = 40;
// Also draws the line in Persist: a shorter patience ends in Stuck and shrinks while improvising,
// this one ends in Failure and does not.
constexpr double kPatienceForTheStory = 900;
/// Directors pass the control from one step to the next with gaps of a few frames.
constexpr int kFramesOfSteadyControl = 20;
constexpr int kHoldFrames = 70;
// Approach stops steering within this distance and Go counts it as arrived. If Go asked for less,
// he would stand still short of the goal until patience ran out.
constexpr float kCloseEnough = 0.12f;
/// Things hang higher and lower than the player stands, but not by this much.
constexpr float kAnotherFloor = 2.75f;

PlayerController& Me() { return *SceneBindings::Instance()->player; }

// Unlike Me, may be called where there is no player, as in the menus.
Vec2 Whereabouts() {
  const auto bindings = SceneBindings::Instance();
  return bindings && bindings->player ? bindings->player->Position() : Vec2();
}

bool IsIn(InputScope scope) { return InputScopes::ActiveScope() == scope; }

bool HasControl() { return IsIn(InputScope::Player) || IsIn(InputScope::Sitting) || IsIn(InputScope::Investigation); }

bool IsInvestigating() { return SceneBindings::Instance()->investigationController->IsInvestigationModeActive; }

/// Of the active objects with that name or NPC id, the nearest, with those on other floors counting as far away.
Ref<Object> Nearest(const std::string& name) {
  std::vector<Ref<Object>> candidates;
  for (Object* object : World::Current().index.byName[name]) {
    // Leaves out what sits on or under a control, so a button that shares the name is not
    // preferred to a thing in the world.
    if (object->IsActive() && !object->GetInParents<Selectable>()) candidates.emplace_back(object);
  }
  for (const auto& npc : FindAll<NpcController>()) {
    if (npc->npcId == name) candidates.emplace_back(npc->object);
  }
  if (candidates.empty()) return FindObject(name);
  return std::ranges::min(candidates, {}, [](const Ref<Object>& object) {
    const Vec2 away = glm::abs(object->Position() - Me().Position());
    // Three units up and one aside scores 301 and loses to something 50 aside on the same floor.
    // Up to 2 units of height cost nothing.
    return away.x + (away.y > 2 ? 100 * away.y : 0);
  });
}

Ref<Object> Named(const std::string& name) {
  if (auto object = Nearest(name)) return object;
  throw Stuck("nothing active is called '{}'", name);
}

template <class T>
Ref<T> NamedWith(const std::string& name) {
  if (auto component = Named(name)->Get<T>()) return component;
  throw Stuck("'{}' has no {}", name, TypeName<T>());
}

/// Those that lead up, or down, from the player's floor, with no wall or closed door in between.
std::vector<Ref<Stairs>> FlightsFromHere(bool up) {
  auto flights = FindAll<Stairs>();
  std::erase_if(flights, [up](const Ref<Stairs>& stairs) {
    const Vec2 end = (up ? stairs->Bottom() : stairs->Top())->Position(), me = Me().Position();
    return std::abs(end.y - me.y) > 0.6f || Linecast(me, end, InLayer(kBordersLayer));
  });
  return flights;
}

/// The active object of that name at or below another.
Ref<Object> Within(const Ref<Object>& root, std::string_view name) {
  // A missing root finds nothing, which lets calls be nested without a check in between.
  for (Object* object : World::Current().index.byName[name]) {
    if (root && object->IsActive() && object->IsWithin(*root)) return object;
  }
  return {};
}

/// Where a point of the world shows on the screen.
Vec2 OnScreen(Vec2 point) {
  // In a view from x 10 to 30, a point at 15 lies a quarter of the way across, which is 480 on a
  // screen 1920 wide.
  const Rect view = Camera::Main()->GetView().bounds;
  return (point - view.Min()) / view.Size() * Vec2(Screen::Size());
}

void RequireToFit(const Ref<Text>& text) {
  if (text->Overflows()) throw Failure("this does not fit its box: {}", text->text);
}

}  // namespace

// --- Waiting

void Player::BeginScene() {
  visit_ = session_.Visit();
  timesAnswered_.clear();
}

// True from the moment an exit is set, while the old scene may still be on. WaitForNextScene
// therefore compares the visit alone.
bool Player::IsSceneOver() const { return session_.Visit() != visit_ || session_.Exit(); }

void Player::WaitForNextScene() {
  WaitUntil([this] { return session_.Visit() != visit_; }, "the next scene");
}

// The goal is checked before the first attempt, so a step that is already done makes none. Time is
// counted in frames run by the attempts, so an attempt has to run some, or patience never ends.
// What betweenMoves runs is not charged.
void Player::Persist(std::string_view aim, double patience, const std::function<bool()>& reached,
                     const std::function<void()>& attempt) {
  const bool hasty = improvising && patience < kPatienceForTheStory;
  // Events that repeat for ever must not pass for progress.
  double timeLeft = 2 * kPatienceForTheStory, idle = 0;
  std::size_t progress = session_.Progress();
  Vec2 place = Whereabouts();
  for (betweenMoves(); !reached(); betweenMoves()) {
    const std::int64_t start = session_.report.frames;
    attempt();
    const double seconds = static_cast<double>(session_.report.frames - start) / kFramesPerSecond;
    // A guess has 4 seconds, and a longer walk may bring no event, so covering more than one unit
    // of distance counts as progress too.
    const bool hasMoved = hasty && Distance(place, Whereabouts()) > 1;
    if (hasMoved) place = Whereabouts();
    idle = std::exchange(progress, session_.Progress()) != session_.Progress() || hasMoved ? 0 : idle + seconds;
    timeLeft -= seconds;
    // Asks once more, because the last attempt may have got there.
    if ((idle > (hasty ? kPatienceForAGuess : patience) || timeLeft < 0) && !reached()) {
      hands_.Steer({0, 0});
      if (patience < kPatienceForTheStory) throw Stuck("no progress while trying to {}", aim);
      throw Failure("no progress while trying to {}", aim);
    }
  }
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view awaited) {
  hands_.Steer({0, 0});
  Persist(fmt::format("wait for {}", awaited), kPatienceForTheStory, condition, [this] { Attend(); });
}

// While improvising the awaited thing may never come, so after about 20 seconds he goes on without
// it and says nothing.
void Player::HopeFor(const std::function<bool()>& condition, std::string_view awaited) {
  if (!improvising) return WaitUntil(condition, awaited);
  for (int second = 0; second < 20 && !condition(); ++second) Wait(1);
}

void Player::Wait(double seconds) {
  hands_.Steer({0, 0});
  // A pause in between does not count.
  for (double framesLeft = seconds * kFramesPerSecond; framesLeft > 0 && !IsSceneOver(); betweenMoves()) {
    const std::int64_t start = session_.report.frames;
    Attend();
    // A single Attend may run many frames, so what it really took is subtracted and the wait may
    // run a little over.
    framesLeft -= static_cast<double>(session_.report.frames - start);
  }
}

bool Player::Settle() {
  int steady = 0;
  // A single check without control starts the count again; it takes 21 in a row. The end of the
  // scene also ends the wait, and the false returned then tells the caller to press nothing more.
  WaitUntil([&] { return IsSceneOver() || (steady = HasControl() ? steady + 1 : 0) > kFramesOfSteadyControl; },
            "control");
  return !IsSceneOver();
}

// Whichever way it goes, frames pass, and the patience of the loops around it depends on that.
void Player::Attend() {
  if (IsIn(InputScope::Dialog)) {
    for (const auto& starter : FindAll<DialogStarter>()) {
      if (starter->BTalking && starter->Awaits() != DialogStarter::Awaiting::Nothing) return AttendDialog(*starter);
    }
  }
  if (!AttendOverlay()) session_.Frame();
}

bool Player::AttendOverlay() {
  if (IsIn(InputScope::Tutorial)) {
    session_.Frames(10);
    onSight("tutorial");
    hands_.Press(Control::Say, kHoldFrames);
    return true;
  }
  if (!IsIn(InputScope::UiOnly)) return false;

  Ref<Object> button;
  if (const auto pages = Find<ScreenSpaceTutorial>()) {
    // Pages are turned as long as there is a next one; the last page's button comes after that.
    button =
        Within(pages->object, "Next Page") ? Within(pages->object, "Next Page") : Within(pages->object, "Last Page");
  } else if (const auto closeUp = Find<ForegroundItem>()) {
    button = closeUp->firstSelected->object;
  }
  if (!button) return false;
  session_.Frames(10);
  onSight("overlay");
  // The overlay may have gone during those frames, which leaves the reference null.
  return button && hands_.Activate(button->Get<Selectable>());
}

void Player::AttendDialog(DialogStarter& starter) {
  RequireToFit(Find<DialogCanvasContainer>()->text);
  if (starter.Awaits() == DialogStarter::Awaiting::Choice) return Answer(starter);

  // The press may end the dialogue and take the starter with it, so it is looked at afterwards
  // through a reference that notices.
  const Ref<DialogStarter> alive = starter;
  const XmlDialogNode& node = *starter.CurrentNode();
  const std::string gate = node.gated ? fmt::format("{}/{}", starter.CurrentDialog(), *node.gated) : "";
  // The gate and its branch are read before the press, since the press leaves the node behind.
  // They go into the report as dialogue/gate/branch, and only if the press moved on.
  const int branch = node.gated ? SceneHandler::Instance()->ActiveSceneDirector()->GatedNodeCheck(*node.gated) : 0;
  if (node.id == XmlDialogNode::kFirstId) onSight(EnumName(starter.CurrentDialog()));
  hands_.Press(Control::Say);
  if (!gate.empty() && alive && alive->CurrentNode() != &node)
    session_.report.gates.insert(fmt::format("{}/{}", gate, branch));
}

void Player::Answer(DialogStarter& starter) {
  const auto box = Find<DialogCanvasContainer>();
  // As a player, who takes the answers in before giving one.
  if (!starter.TakesAnAnswer()) return session_.Frame();
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < starter.OfferedChoices().size(); ++i) {
    if (!box->Options()[i]->IsInteractable() || box->OptionText(i)->text.empty()) return session_.Frame();
    RequireToFit(box->OptionText(i));
    texts.push_back(box->OptionText(i)->text);
  }

  // The answer given least often so far, the first of equals. With counts 1, 0, 0 it is the
  // second, so a dialogue that leads back to the same question gets worked through.
  auto chosen = std::ranges::min_element(texts, {}, [this](const std::string& text) { return timesAnswered_[text]; });
  // The first wish that matches an answer on offer overrides that. The lambda sets chosen as it
  // searches.
  const auto wish = std::ranges::find_if(answersToGive, [&](const std::string& words) {
    const auto match = std::ranges::find_if(texts, [&](auto& text) { return text.find(words) != std::string::npos; });
    if (match != texts.end()) chosen = match;
    return match != texts.end();
  });

  const Ref<DialogStarter> alive = starter;
  const XmlDialogNode* const asked = starter.CurrentNode();
  onSight("choice");
  if (!hands_.Activate(box->Options()[chosen - texts.begin()])) return session_.Frame();
  // Still at the same question: the answer did not take. It is not counted and the wish is not
  // used up, so the next round can give it again.
  if (alive && alive->CurrentNode() == asked && alive->Awaits() == DialogStarter::Awaiting::Choice) return;
  ++timesAnswered_[*chosen];
  if (wish != answersToGive.end()) answersToGive.erase(wish);
}

// --- Menus

void Player::Click(std::string_view aim, const std::function<Ref<Object>()>& find) {
  bool clicked = false;
  Persist(
      fmt::format("click {}", aim), kPatienceForAStep, [&] { return clicked; },
      [&] {
        const auto control = find();
        // Looked for anew at each attempt, as the control may not be there yet. A tutorial has to
        // be out of the way first.
        clicked = !IsIn(InputScope::Tutorial) && control && hands_.Activate(control->Get<Selectable>());
        if (!clicked) Attend();
      });
}

void Player::Click(const std::string& path) {
  Click(path, [&] { return FindObject(path); });
}

void Player::Launch(bool deleteSlot) {
  session_.Launch();
  hands_.PickUp();
  WaitUntil([this] { return session_.Scene() == StorySceneId::ProfileSelection && IsIn(InputScope::UiOnly); },
            "the slot menu");
  if (deleteSlot && FindObject("Slot 1/Delete")) {
    Click("Slot 1/Delete");
    // Looked up inside its dialog because another one has a Yes of its own.
    Click("Yes", [] { return Within(FindObject("Delete Dialog"), "Yes"); });
  }
  Click("Slot 1/Choose");
  WaitUntil([this] { return session_.Scene() == StorySceneId::MainMenu; }, "the main menu");
}

void Player::Play() {
  WaitUntil([] { return IsIn(InputScope::UiOnly); }, "the main menu");
  // Notes the menu's own visit before the click, so that WaitForNextScene can tell when it is
  // left.
  BeginScene();
  Click("Play");
  WaitForNextScene();
}

void Player::QuitToMainMenu() {
  Persist(
      "pause", kPatienceForTheStory, [] { return IsIn(InputScope::Pause); },
      [this] {
        HasControl() || IsIn(InputScope::Cutscene) || IsIn(InputScope::Dialog) ? hands_.Press(Control::Pause)
                                                                               : Attend();
      });
  Click("To main menu");
  Click("Yes", [] { return Within(FindObject("Main Menu Dialog"), "Yes"); });
  WaitUntil([this] { return session_.Scene() == StorySceneId::MainMenu; }, "the main menu");
}

void Player::Resume() {
  Persist(
      "leave the pause menu", kPatienceForAStep, [] { return !IsIn(InputScope::Pause); },
      [this] {
        if (hands_.Device() != InputDevice::Touch) return hands_.Press(Control::Pause);
        // Which of these is up depends on where in the menu he is. Tap refuses what is not on top,
        // so trying them in turn finds one that can be reached.
        for (const char* way : {"Continue", "No", "Back"}) {
          const auto button = Within(FindObject("Pause Panel"), way);
          if (button && hands_.Tap(*button)) return;
        }
        session_.Frame();
      });
}

// --- In the world

void Player::Approach(std::string_view aim, const std::function<float()>& x, bool run,
                      const std::function<bool()>& arrived) {
  // Also returns when the scene is over, so the caller cannot take it for an arrival. The position
  // is asked for at each attempt, since the goal may move.
  Persist(
      aim, kPatienceForAStep, [&] { return IsSceneOver() || arrived(); },
      [&] {
        if (!HasControl()) return void(Settle());
        const float way = x() - Me().Position().x;
        // A door that has shut by itself in the way is opened, as anyone would.
        if (const auto near = Me().CurrentInteractable()) {
          const auto door = near->Get<SameLevelDoor>();
          const float toDoor = door ? door->Position().x - Me().Position().x : 0;
          // The door must lie on the same side and nearer than the goal. With the goal 6 to the
          // right, a closed door 1 to the right is opened and one 1 to the left is not.
          if (door && !door->IsOpen() && toDoor * way > 0 && std::abs(toDoor) < std::abs(way)) {
            hands_.Steer({0, 0});
            return hands_.Press(Control::Interact);
          }
        }
        hands_.Steer({std::abs(way) < kCloseEnough ? 0 : way < 0 ? -1 : 1, 0}, run && std::abs(way) > 1.5f);
        session_.Frame();
      });
  hands_.Steer({0, 0});
  session_.Frames(2);
}

void Player::Go(const std::string& place, bool run, const std::string& untilEvent) {
  const auto number = ParseNumber<float>(place);
  if (!untilEvent.empty() && session_.HasFired(untilEvent)) return;
  const auto object = number ? nullptr : Named(place);
  if (object) ReachFloorOf(object);
  const auto x = [&] { return number ? *number : object->Position().x; };
  Approach("reach " + place, x, run, [&] {
    // With an event named he keeps at it until that fires, even at the place itself. An object
    // that has gone ends the walk too, and before x would read its position.
    if (!untilEvent.empty()) return session_.HasFired(untilEvent) || (!number && !object);
    return (!number && !object) || std::abs(x() - Me().Position().x) < kCloseEnough;
  });
}

void Player::TakeStairs(const std::string& name, bool up) {
  const auto stairs = NamedWith<Stairs>(name);
  ReachFloorOf((up ? stairs->Bottom() : stairs->Top())->object);
  Climb(stairs, up);
}

void Player::ReachFloorOf(const Ref<Object>& object) {
  // Outside improvising nothing happens here, and the script has to bring him to the right floor
  // itself.
  while (improvising && object && !IsSceneOver()) {
    const float rise = object->Position().y - Me().Position().y;
    if (std::abs(rise) < kAnotherFloor) return;
    auto flights = FlightsFromHere(rise > 0);
    if (flights.empty()) throw Stuck("no stairs lead to {}", object->Name());
    // Takes the flight whose far end is nearest the object. A rise of 8 with flights of 3 goes 8,
    // 5, 2 and stops there, under kAnotherFloor.
    const auto stairs = std::ranges::min(flights, {}, [&](const Ref<Stairs>& each) {
      return Distance((rise > 0 ? each->Top() : each->Bottom())->Position(), object->Position());
    });
    Climb(stairs, rise > 0);
    // A flight that leads past the object turns the sign of the rise. Going on could send him up
    // and down for ever.
    if (object && !IsSceneOver() && (object->Position().y - Me().Position().y) * rise < 0) return;
  }
}

void Player::Climb(const Ref<Stairs>& stairs, bool up) {
  const std::string name = stairs->object.Name();
  const auto from = up ? stairs->Bottom() : stairs->Top(), to = up ? stairs->Top() : stairs->Bottom();
  Approach(
      "reach " + name, [&] { return from->Position().x; }, true,
      [&] { return Me().BWalkingOnStairs() || std::abs(from->Position().x - Me().Position().x) < 0.4f; });
  // Both are needed: the height alone may match while he is still on the flight, and off the
  // stairs he may be at the end he came from.
  const auto arrived = [&] {
    return IsSceneOver() || (!Me().BWalkingOnStairs() && std::abs(to->Position().y - Me().Position().y) < 0.3f);
  };
  Persist("take " + name, kPatienceForAStep, arrived, [&] {
    if (!HasControl()) return void(Settle());
    hands_.Steer({0, up ? 1 : -1}, true);
    session_.Frame();
  });
  // Where flights share an end, a thumb that lets go a frame late is on the next one; a step aside comes off it.
  hands_.Steer({0, 0});
  session_.Frame();
  Persist(
      "step off " + name, kPatienceForAStep, [&] { return IsSceneOver() || !Me().BWalkingOnStairs(); },
      [&] {
        hands_.Steer({1, 0});
        session_.Frame();
      });
  hands_.Steer({0, 0});
}

bool Player::CanUse(const std::string& name) {
  const auto object = Nearest(name);
  return object && object->Get<Collider>() && object->Get<Collider>()->IsEnabled();
}

void Player::Use(const std::string& name) {
  const auto object = Named(name);
  ReachFloorOf(object);
  const auto inReach = [&] { return object && HasControl() && Me().CurrentInteractable() == object; };
  // Something may take the control away between coming to a stop and pressing.
  do {
    Approach(
        "get within reach of " + name, [&] { return object->Position().x; }, true,
        [&] { return !object || inReach(); });
  } while (Settle() && object && !inReach());
  // The loop also ends when the scene is over or the object has gone, and then nothing is pressed.
  if (!IsSceneOver() && object) hands_.Press(Control::Interact);
}

void Player::Talk(const std::string& name) {
  const auto starter = NamedWith<DialogStarter>(name);
  ReachFloorOf(starter->object);
  const Tracked listener;
  bool spoke = false;
  // Sets spoke for a talk begun from either side. The handler refers to locals, and listener,
  // under which it is subscribed, ends with this call.
  DialogStarter::OnDialogStarted.Subscribe(&listener, [&](DialogStarter& speaker) { spoke |= starter == &speaker; });
  Persist(
      "talk to " + name, kPatienceForAStep, [&] { return spoke || IsSceneOver(); },
      [&] {
        // One who speaks first needs no press.
        Approach(
            "get within reach of " + name, [&] { return starter->Position().x; }, true,
            [&] { return spoke || (HasControl() && Me().CurrentInteractable() == &starter->object); });
        if (!spoke) hands_.Press(Control::Interact);
      });
}

void Player::Examine(const std::string& name) {
  const auto thing = NamedWith<Investigatable>(name);
  // Copied, so that walking and tapping need not ask a thing that may go.
  const Vec2 place = thing->Position();
  const auto zone = thing->object.GetInChildren<InvestigatableZone>();
  ReachFloorOf(thing->object);
  Approach(
      "get near " + name, [&] { return place.x; }, true,
      [&] { return zone->bZoneActive && Distance(place, Me().Position()) < 2.75f; });

  Persist(
      "examine " + name, kPatienceForAStep, [&] { return IsSceneOver() || !thing || thing->IsInfoPanelOpen(); },
      [&] {
        if (!HasControl()) return void(Settle());
        // One move per round: turn the mode on, wait until the thing can be examined, then tap it,
        // or step through the targets until it is highlighted and confirm.
        if (!IsInvestigating()) {
          hands_.Press(Control::Investigate);
        } else if (!thing->IsAvailable()) {
          session_.Frame();
        } else if (hands_.Device() == InputDevice::Touch) {
          hands_.Tap(OnScreen(place));
        } else {
          hands_.Press(thing->GetHighlightStatus() ? Control::Interact : Control::NextTarget);
        }
      });
  if (!Settle()) return;
  onSight(name);
  StopInvestigating();
}

void Player::StopInvestigating() {
  Persist(
      "stop investigating", kPatienceForAStep, [&] { return IsSceneOver() || !IsInvestigating(); },
      [&] { HasControl() ? hands_.Press(Control::Investigate) : Attend(); });
}

void Player::Stand() {
  Persist(
      "stand up", kPatienceForAStep, [&] { return IsSceneOver() || IsIn(InputScope::Player); },
      [&] { IsIn(InputScope::Sitting) ? hands_.Press(Control::Interact) : Attend(); });
}

void Player::FindFeet() {
  StopInvestigating();
  if (IsIn(InputScope::Sitting)) Stand();
  // In every three seconds he pulls down for two and right for one.
  Persist(
      "come off the stairs", kPatienceForAStep, [this] { return IsSceneOver() || !Me().BWalkingOnStairs(); },
      [this] {
        if (!HasControl()) return void(Settle());
        // Front stairs let him off only sideways.
        hands_.Steer(session_.report.frames / kFramesPerSecond % 3 == 2 ? Vec2i{1, 0} : Vec2i{0, -1}, true);
        session_.Frame();
      });
  hands_.Steer({0, 0});
}

void Player::Wander(RandomSource& random) {
  std::vector<std::function<void()>> ideas;
  // Go reads these as positions. If something stops him on the way, patience runs out and Stuck
  // goes to the caller. With these two there is always an idea to draw from.
  for (const char* farEnd : {"-500", "500"}) ideas.push_back([=, this] { Go(farEnd, true); });
  for (const bool up : {true, false}) {
    for (const auto& stairs : FlightsFromHere(up)) ideas.push_back([=, this] { Climb(stairs, up); });
  }
  const auto isOnThisFloor = [](const Component& thing) {
    return std::abs(thing.Position().y - Me().Position().y) < kAnotherFloor;
  };
  for (const auto& thing : FindAll<InteractableTrigger>()) {
    if (isOnThisFloor(*thing) && CanUse(thing->object.Name()))
      ideas.push_back([=, this] { Use(thing->object.Name()); });
  }
  for (const auto& thing : FindAll<Investigatable>()) {
    if (isOnThisFloor(*thing)) ideas.push_back([=, this] { Examine(thing->object.Name()); });
  }
  ideas[random.Range(0, static_cast<int>(ideas.size()))]();
}

// --- The communicator and the number pad

void Player::OpenPage(const std::string& page) {
  const auto cell = SceneBindings::Instance()->cellUiManager;
  // Not pressed if it is open already, because the same control also closes it.
  Persist(
      "open the communicator", kPatienceForAStep, [&] { return cell->IsCellOpen(); },
      [&] { HasControl() ? hands_.Press(Control::Cell) : Attend(); });
  Click("the tab " + page, [&] { return Within(Within(cell->object, "Tabs"), page); });
}

void Player::PressClose() {
  const auto close = Within(SceneBindings::Instance()->cellUiManager->object, "Close");
  if (!IsIn(InputScope::Cell) || !close) return Attend();
  hands_.Device() == InputDevice::Touch ? void(hands_.Tap(*close)) : hands_.Press(Control::Cell);
  session_.Frames(10);
}

void Player::CloseCell() {
  const auto cell = SceneBindings::Instance()->cellUiManager;
  Persist(
      "close the communicator", kPatienceForAStep, [&] { return !cell || !cell->IsCellOpen(); },
      [this] { PressClose(); });
}

void Player::Read(const std::string& page, const std::string& entry) {
  OpenPage(page);
  if (!entry.empty()) Click(fmt::format("{} List/{}", page, entry));
  session_.Frames(30);
  onSight(page);
  CloseCell();
}

void Player::SetAnswer(int option, const std::string& answer) {
  const auto selector = NamedWith<CaseSelectionButton>(fmt::format("Sheet/Selector {}", option));
  const bool touch = hands_.Device() == InputDevice::Touch;
  // Each round brings the selector closer to the wanted answer: by finger with the last navigator
  // button, otherwise by starting to edit and then nudging right.
  Persist(
      "answer " + answer, kPatienceForAStep, [&] { return selector->getSelectedAttributeID() == answer; },
      [&] {
        if (touch) {
          hands_.Tap(selector->object.GetAllInChildren<CasesNavigatorButtons>(Search::IncludeInactive).back()->object);
        } else if (selector->IsEditing()) {
          hands_.Nudge(MoveDirection::Right);
        } else {
          hands_.Activate(selector->Get<Selectable>());
        }
        session_.Frame();
      });
  // Ends the editing, so that the next move in the menu does not turn this selector again.
  if (!touch && selector->IsEditing()) hands_.Press(Control::Say);
}

void Player::SubmitSheet(const std::string& caseId, const std::vector<std::string>& answers) {
  OpenPage("Cases");
  Click("Cases List/" + caseId);
  // The position in the list is the number of the selector: the second answer goes to
  // Sheet/Selector 1.
  for (int option = 0; option < std::ssize(answers); ++option) SetAnswer(option, answers[option]);
  onSight(caseId);
  Click("Reader/Submit");
  Click("Submit Sheet");
  CloseCell();
}

void Player::Type(std::string_view digits) {
  const auto pad = Find<NumberPadManager>();
  // The keyboard types on the pad; a gamepad and a finger work its keys.
  const bool typing = hands_.Device() == InputDevice::Keyboard;
  const auto typed = [] { return FindObject("Pad/Display/Digits")->Get<Text>()->text; };
  // A pause or a panel may shut the pad while the code is half typed; it is then typed again from the start.
  for (int attempt = 0;; ++attempt) {
    Persist(
        "open the number pad", kPatienceForAStep, [&] { return pad->IsNumberPadOpen(); },
        [&] { HasControl() ? hands_.Press(Control::NumberPad) : Attend(); });
    if (typing) {
      Persist(
          "clear the number pad", kPatienceForAStep, [&] { return !pad->IsNumberPadOpen() || typed().empty(); },
          [&] { hands_.Press(Key::Backspace); });
    } else {
      Click("Keys/Clear");
    }
    for (const char digit : digits) {
      // The remaining digits are meant for the pad, so none are pressed once it has shut.
      if (!pad->IsNumberPadOpen()) break;
      typing ? hands_.Press(DigitKey(digit - '0')) : Click(fmt::format("Keys/Key {}", digit));
    }
    // The display is compared for the keyboard alone. After the fourth try, number 3, he goes on
    // with what there is.
    if ((pad->IsNumberPadOpen() && (!typing || typed() == digits)) || attempt == 3) break;
  }
  onSight("number pad");
  if (!typing) return Click("Keys/Send");
  Persist(
      "send the code", kPatienceForAStep, [&] { return !pad->IsNumberPadOpen(); },
      [&] { IsIn(InputScope::UiOnly) ? hands_.Press(Key::Enter) : Attend(); });
}

bool Player::IsPanelOpen() {
  const auto cell = Find<CellUIManager>();
  const auto pad = Find<NumberPadManager>();
  return (cell && cell->IsCellOpen()) || (pad && pad->IsNumberPadOpen());
}

void Player::PutEverythingAway() {
  hands_.Steer({0, 0});
  // The pause menu comes first, since it holds the input that closing a panel needs.
  Resume();
  // A cutscene may have begun behind a panel, and has to be sat out.
  Persist(
      "put everything away", kPatienceForTheStory, [] { return !IsPanelOpen(); },
      [this] {
        const auto cell = SceneBindings::Instance()->cellUiManager;
        if (IsIn(InputScope::Cell) && !Within(FindObject("Confirm Submit"), "Keep Working")) return PressClose();
        // With the communicator open, the question about submitting is answered with Keep Working
        // before a later round closes it. If it is not open, the panel still up is the number pad.
        const auto button = FindObject(cell->IsCellOpen() ? "Keep Working" : "Pad/Hide");
        const bool hasInput = IsIn(InputScope::Cell) || IsIn(InputScope::UiOnly);
        if (!hasInput || !button || !hands_.Activate(button->Get<Selectable>())) Attend();
      });
}

}  // namespace sorvane::playthrough
