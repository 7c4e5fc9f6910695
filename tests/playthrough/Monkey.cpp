/*
 * Deals random bursts of impatient input out to the scenes of a run and carries them out one at a
 * time. Plan queues appointments for each scene, BeginScene sets the frame from which they are
 * counted, and MisbehaveIfDue takes the front one when its moment has come. RunBurst then draws
 * what to do and tidies up afterwards. All draws come from one random source, so adding or moving
 * one changes what a given seed leads to.
 */
#include "playthrough/Monkey.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Layout.h"
#include "input/InputScopes.h"

namespace sorvane::playthrough {
namespace {

/// Apart from those of the player's hands.
constexpr std::int64_t kFirstFinger = 10;

// The upper end of an integer Range is left out, so the index stays inside. The range must not be
// empty.
template <class Range>
auto& AnyOf(Range& range, RandomSource& random) {
  return range[random.Range(0, static_cast<int>(std::size(range)))];
}

bool IsPaused() { return InputScopes::ActiveScope() == InputScope::Pause; }

}  // namespace

// Scenes are dealt in rounds: none gets a second burst before all have had one. With 3 scenes and
// 7 bursts, two full rounds use up 6 and the last goes to a scene drawn at random. Empty lengths
// plan nothing.
void Monkey::Plan(int bursts, const SceneLengths& lengths) {
  std::vector<std::pair<StorySceneId, int>> round;
  for (int i = 0; i < bursts && !lengths.empty(); ++i) {
    if (round.empty()) round.assign(lengths.begin(), lengths.end());
    std::swap(AnyOf(round, random_), round.back());
    const auto [scene, length] = round.back();
    round.pop_back();
    // The two ends, where the scenes hand over, get more than their share.
    const int lot = random_.Range(0, 10);
    // One lot in ten falls in the first second and one in the last three; the other eight fall
    // anywhere. In a scene shorter than three seconds the second kind may come out below zero,
    // which just makes it due at once.
    const int frame = lot == 0   ? random_.Range(0, kFramesPerSecond)
                      : lot == 1 ? length - random_.Range(0, 3 * kFramesPerSecond)
                                 : random_.Range(0, length);
    // Lots 6 to 9 wait for an event, so the two kinds at the ends, lots 0 and 1, go by the frame
    // alone.
    plan_[scene].push_back({frame, lot > 5});
  }
  for (auto& [scene, appointments] : plan_) std::ranges::stable_sort(appointments, {}, &Appointment::frame);
}

void Monkey::BeginScene() {
  scene_ = session_.Scene();
  sceneStart_ = session_.report.frames;
}

bool Monkey::IsDue() {
  // Stands before the returns so that progressSeen_ keeps up on every call. Otherwise something
  // that happened long ago would pass for news at the first appointment that waits for an event.
  const bool eventful = std::exchange(progressSeen_, session_.Progress()) != session_.Progress();
  const auto& appointments = plan_[scene_];
  if (appointments.empty() || session_.Scene() != scene_) return false;
  // A scene that ends sooner than it was planned to has its next burst in the fade.
  if (session_.Exit()) return StorySceneIds::IsGameScene(*session_.Exit());
  const auto [frame, awaitsEvent] = appointments.front();
  return session_.report.frames - sceneStart_ >= frame && (eventful || !awaitsEvent);
}

Aftermath Monkey::MisbehaveIfDue() try {
  // Bursts use the player's own methods, which may lead back here; busy_ keeps one burst from
  // starting inside another.
  if (busy_ || !IsDue()) return Aftermath::CarryOn;
  plan_[scene_].pop_front();
  const std::int64_t start = session_.report.frames;
  busy_ = session_.misbehaving = true;
  const Aftermath aftermath = RunBurst();
  busy_ = session_.misbehaving = false;
  // Keeps the burst's own time off the scene's clock. If the scene began at frame 1000 and a burst
  // ran from 1600 to 2200, the start moves to 1600 and the scene is still 600 frames old.
  sceneStart_ += session_.report.frames - start;
  return aftermath;
} catch (const Stuck& stuck) {
  // Nothing that a burst does is a guess.
  throw Failure("{}", stuck.what());
}

Aftermath Monkey::RunBurst() {
  struct Burst {
    const char* name;
    void (Monkey::*run)();
    Aftermath aftermath;
  };
  using enum Aftermath;
  // A burst listed twice is twice as likely: 2 in 13 for mashing his own device, 1 in 13 for
  // resizing.
  static constexpr Burst kBursts[] = {
      {"mashing", &Monkey::MashOwnDevice, Improvise},
      {"mashing", &Monkey::MashOwnDevice, Improvise},
      {"mashing another device", &Monkey::MashAnyDevice, Improvise},
      {"running about", &Monkey::RunAbout, Improvise},
      {"running about", &Monkey::RunAbout, Improvise},
      {"the communicator", &Monkey::FiddleWithCell, CarryOn},
      {"the communicator", &Monkey::FiddleWithCell, CarryOn},
      {"the pause menu", &Monkey::FiddleWithPause, CarryOn},
      {"losing the focus", &Monkey::LookAway, CarryOn},
      {"resizing", &Monkey::Resize, CarryOn},
      {"unplugging", &Monkey::Unplug, CarryOn},
      {"quitting to the menu", &Monkey::QuitAndContinue, BeginAgain},
      {"closing the window", &Monkey::CloseAndContinue, BeginAgain},
  };
  const Burst& burst = AnyOf(kBursts, random_);
  session_.report.bursts.push_back(
      fmt::format("{} at {} s: {}", scene_, (session_.report.frames - sceneStart_) / kFramesPerSecond, burst.name));
  Log::Info("Burst in {}", session_.report.bursts.back());

  // The step under way expects to find its page again.
  const bool wasBusyWithPanel = Player::IsPanelOpen();
  // These two would close or cover the open panel, so he looks away instead.
  if (wasBusyWithPanel && (burst.run == &Monkey::FiddleWithCell || burst.run == &Monkey::FiddleWithPause)) {
    LookAway();
  } else {
    (this->*burst.run)();
  }
  session_.Frames(2);
  player_.Resume();
  // A panel that was open before is left for the step that was using it, unless the burst was one
  // after which he improvises anyway.
  if (burst.aftermath == Improvise || !wasBusyWithPanel) player_.PutEverythingAway();
  return burst.aftermath;
}

// Mash picks by index, so a name listed several times comes up more often. Each entry is a
// separate twitch with a press of its own, so two of the same key may overlap.
std::vector<Monkey::Twitch> Monkey::TwitchesOf(InputDevice device) {
  std::vector<Twitch> twitches;
  if (device == InputDevice::Keyboard) {
    using enum Key;
    for (const Key key : {E, E, E, Enter, Space, Tab, C, Q, H, N, A, D, W, S, Shift, Escape, Backspace, Digit5}) {
      twitches.push_back([=, this](bool down) { session_.Post(KeyEvent{key, down}); });
    }
  } else if (device == InputDevice::Gamepad) {
    using enum GamepadButton;
    session_.Post(GamepadConnectedEvent{Hands::kPad, "Second hand"});
    for (const GamepadButton button : {South, South, South, South, East, West, North, Select, Start, LeftStick,
                                       LeftShoulder, RightShoulder, Up, Down, Left, Right}) {
      twitches.push_back([=, this](bool down) { session_.Post(GamepadButtonEvent{Hands::kPad, button, down}); });
    }
    for (const GamepadAxis axis : {GamepadAxis::LeftX, GamepadAxis::LeftY, GamepadAxis::RightTrigger}) {
      twitches.push_back([=, this](bool down) {
        session_.Post(GamepadAxisEvent{Hands::kPad, axis,
                                       down ? random_.Range(axis == GamepadAxis::RightTrigger ? 0.f : -1.f, 1.f) : 0});
      });
    }
  } else {
    // Those without a name, or whose control is not shown, land anywhere.
    for (const std::string_view name :
         {"Touch interact", "Touch interact", "Touch stick", "Touch stick", "Touch sprint", "Touch cell", "Touch pause",
          "Investigation Icon", "Number Pad Icon", "", "", "", ""}) {
      // The size so far gives each twitch a finger of its own, 10 for the first and 22 for the
      // last. The place is kept from down to up, so the finger lifts where it landed even if the
      // control has moved or gone.
      twitches.push_back([=, this, finger = kFirstFinger + std::ssize(twitches), place = Vec2()](bool down) mutable {
        const auto control = name.empty() ? nullptr : FindObject(name);
        const Rect area = control
                              ? ScreenRectOf(*control)
                              : Rect{0, 0, static_cast<float>(Screen::Size().x), static_cast<float>(Screen::Size().y)};
        if (down) place = area.Min() + area.Size() * Vec2{random_.Value(), random_.Value()};
        session_.Post(TouchEvent{down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, finger, place});
      });
    }
  }
  return twitches;
}

// Presses overlap, and some begin in the same frame.
void Monkey::Mash(InputDevice device) {
  hands_.Steer({0, 0});
  auto twitches = TwitchesOf(device);
  std::vector<int> framesLeft(twitches.size());
  // Counts the presses down by the given number but runs a single frame. Presses are shorter than
  // kLongestPress, so tick(kLongestPress) lets go of all of them at once.
  const auto tick = [&](int frames) {
    for (std::size_t i = 0; i < twitches.size(); ++i) {
      if (framesLeft[i] > 0 && (framesLeft[i] = std::max(0, framesLeft[i] - frames)) == 0) twitches[i](false);
    }
    session_.Frame();
  };
  constexpr int kLongestPress = 40;
  for (int frames = random_.Range(2, 20) * kFramesPerSecond; frames > 0 && IsPlaying(); --frames) {
    while (random_.Range(0, 4) == 0) {
      const int i = random_.Range(0, static_cast<int>(twitches.size()));
      if (framesLeft[i] == 0) twitches[i](true);
      framesLeft[i] = random_.Range(2, random_.Range(2, kLongestPress));
    }
    tick(1);
    // Quitting has bursts of its own, and the settings are not what is being tried.
    if (!IsPaused()) continue;
    tick(kLongestPress);
    // Resume chooses its way out by the device, and the one being mashed is not necessarily the
    // player's own.
    Hands other(session_, device);
    Player(session_, other).Resume();
  }
  tick(kLongestPress);
  if (device != hands_.Device()) hands_.PickUp();
}

void Monkey::MashAnyDevice() {
  std::vector others{InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Touch};
  std::erase(others, hands_.Device());
  Mash(AnyOf(others, random_));
}

// He reads on whatever comes up, and keeps running.
void Monkey::RunAbout() {
  player_.PutEverythingAway();
  const int longestLeg = random_.Range(1, 8) * kFramesPerSecond;
  for (int leg = 0, way = random_.Range(0, 2) * 2 - 1; leg < 10; ++leg, way = -way) {
    const Vec2i direction{way, random_.Range(0, 3) == 0 ? random_.Range(-1, 2) : 0};
    for (const auto end = session_.report.frames + random_.Range(5, longestLeg);
         session_.report.frames < end && IsPlaying();) {
      hands_.Steer(InputScopes::ActiveScope() == InputScope::Dialog ? Vec2i{0, 0} : direction, true);
      player_.Attend();
    }
  }
}

void Monkey::FiddleWithCell() {
  hands_.Steer({0, 0});
  for (int presses = random_.Range(1, 8); presses > 0 && IsPlaying(); --presses) {
    // Where the button is not shown, a tap would count as an answer.
    const auto scope = InputScopes::ActiveScope();
    if (hands_.Device() != InputDevice::Touch || scope == InputScope::Player || scope == InputScope::Sitting) {
      hands_.Press(Control::Cell, 1);
    } else {
      player_.PutEverythingAway();
    }
    session_.Frames(random_.Range(0, 50));
  }
}

void Monkey::FiddleWithPause() {
  for (int times = random_.Range(1, 6); times > 0 && IsPlaying(); --times) {
    hands_.Press(Control::Pause, 1);
    if (IsPaused()) session_.Frames(random_.Range(0, 10 * kFramesPerSecond));
    hands_.Steer({0, 0});
    player_.Resume();
    session_.Frames(random_.Range(0, 20));
  }
}

void Monkey::LookAway() {
  // The focus goes before the direction is let go, so the release falls while the window is
  // without it.
  World::Current().SetFocus(false);
  hands_.Steer({0, 0});
  session_.Frames(random_.Range(1, 5 * kFramesPerSecond));
  World::Current().SetFocus(true);
}

void Monkey::Resize() {
  hands_.Steer({0, 0});
  const Vec2i size = Screen::Size();
  Screen::SetSize({random_.Range(200, 2500), random_.Range(150, 1400)});
  session_.Frames(random_.Range(1, 100));
  session_.Draw();
  Screen::SetSize(size);
}

// A gamepad's player loses his own, with the stick wherever he held it.
void Monkey::Unplug() {
  session_.Post(GamepadConnectedEvent{Hands::kPad, "Loose cable"});
  // The connection gets a frame of its own before it is cut.
  session_.Frame();
  session_.Post(GamepadDisconnectedEvent{Hands::kPad});
  hands_.Steer({0, 0});
  session_.Frames(random_.Range(1, 100));
  if (hands_.Device() == InputDevice::Gamepad) hands_.PickUp();
}

void Monkey::QuitAndContinue() {
  player_.PutEverythingAway();
  player_.QuitToMainMenu();
  player_.Play();
}

void Monkey::CloseAndContinue() {
  player_.Launch();
  player_.Play();
}

}  // namespace sorvane::playthrough
