/*
 * Turns what a player means to do into input events for the device in use: keyboard, gamepad or
 * touch. Events are posted to the session, and most actions then let frames pass so the game can
 * react; steering posts only, and leaves the frames to the caller. The last direction and run
 * state are remembered, so steering sends changes and not repeats. Menus are worked by moving the
 * selection step by step, or under touch by tapping the control itself.
 */
#include "playthrough/Hands.h"

#include <deque>
#include "engine/graphics/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "input/GameInput.h"

namespace sorvane::playthrough {
namespace {

// Separate fingers, so that a tap can happen while the stick is held.
constexpr std::int64_t kStickFinger = 1, kTapFinger = 2;
/// Where nothing of the interface lies.
constexpr Vec2 kBareScreen{640, 250};

struct Binding {
  Key key;
  GamepadButton button;
  /// The object to tap; anywhere will do without one.
  std::string_view touched;
};

// Some inputs are shared: South serves both Interact and Say, and Tab both Cell and NextTarget. A
// control without an entry here makes Press throw.
const std::map<Control, Binding> kBindings{
    {Control::Interact, {Key::E, GamepadButton::South, "Touch interact"}},
    {Control::Say, {Key::Enter, GamepadButton::South, ""}},
    {Control::Cell, {Key::Tab, GamepadButton::North, "Touch cell"}},
    {Control::Investigate, {Key::C, GamepadButton::West, "Investigation Icon"}},
    {Control::Highlight, {Key::H, GamepadButton::LeftStick, "Highlight Icon"}},
    {Control::NumberPad, {Key::N, GamepadButton::Select, "Number Pad Icon"}},
    {Control::NextTarget, {Key::Tab, GamepadButton::RightShoulder, ""}},
    {Control::Pause, {Key::Escape, GamepadButton::Start, "Touch pause"}},
};

std::optional<Vec2> CentreOf(std::string_view objectName) {
  const auto object = FindObject(objectName);
  return object ? std::optional(ScreenRectOf(*object).Centre()) : std::nullopt;
}

/// The first move on the shortest way from one control to another.
std::optional<MoveDirection> FirstMove(const Ref<Selectable>& from, const Ref<Selectable>& to) {
  // A breadth-first search. Each entry carries the direction of the first step on its path, so the
  // answer is ready when the target comes up. Starting on the target gives no move, just as an
  // unreachable target does.
  std::deque<std::pair<Ref<Selectable>, std::optional<MoveDirection>>> open{{from, std::nullopt}};
  std::set<const Selectable*> seen{from.Get()};
  for (; !open.empty(); open.pop_front()) {
    const auto [control, first] = open.front();
    if (control == to) return first;
    for (const auto& [direction, name] : EnumEntries<MoveDirection>()) {
      const auto next = control->Neighbour(direction);
      // Controls that can't be used are not passed through, and each is queued once, so menus that
      // wrap around don't loop forever.
      if (next && next->IsInteractable() && seen.insert(next.Get()).second)
        open.emplace_back(next, first.value_or(direction));
    }
  }
  return std::nullopt;
}

}  // namespace

void Hands::PickUp() {
  direction_ = {0, 0};
  running_ = false;
  if (device_ == InputDevice::Gamepad) session_.Post(GamepadConnectedEvent{kPad, "Automatic player"});
  if (device_ == InputDevice::Touch) Tap(kBareScreen);
}

void Hands::Steer(Vec2i direction, bool run) {
  // Touch skips the check for repeats below, because the sprint button may need another try while
  // the direction stays the same.
  if (device_ == InputDevice::Touch) return SteerByTouch(direction, run);
  if (direction == direction_ && run == running_) return;
  direction_ = direction;
  running_ = run;
  if (device_ == InputDevice::Gamepad) {
    session_.Post(GamepadAxisEvent{kPad, GamepadAxis::LeftX, static_cast<float>(direction.x)});
    session_.Post(GamepadAxisEvent{kPad, GamepadAxis::LeftY, static_cast<float>(direction.y)});
    session_.Post(GamepadAxisEvent{kPad, GamepadAxis::RightTrigger, run ? 1.f : 0.f});
    return;
  }
  for (const KeyEvent event : {KeyEvent{Key::A, direction.x < 0},
                               {Key::D, direction.x > 0},
                               {Key::S, direction.y < 0},
                               {Key::W, direction.y > 0},
                               {Key::Shift, run}}) {
    // Compares with the keys actually held and posts only the differences. Turning from left to
    // right releases A and presses D.
    if (Input::Current().Keys().IsHeld(event.key) != event.down) session_.Post(event);
  }
}

void Hands::SteerByTouch(Vec2i direction, bool run) {
  constexpr float kStickReach = 70;
  constexpr int kFramesForATap = 10;
  const Vec2 still{0, 0};
  // Without a stick on screen the direction is not recorded, so the next call tries again.
  if (const auto stick = CentreOf("Touch stick"); stick && direction != direction_) {
    // The finger goes down at the centre only when starting from rest, and then moves 70 out; a
    // later turn is just another move.
    if (Vec2(direction_) == still) session_.Post(TouchEvent{TouchEvent::Kind::Down, kStickFinger, *stick});
    const auto kind = Vec2(direction) == still ? TouchEvent::Kind::Up : TouchEvent::Kind::Move;
    session_.Post(TouchEvent{kind, kStickFinger, *stick + Vec2(direction) * kStickReach});
    direction_ = direction;
  }
  // The sprint button is a latch.
  const auto sprint = CentreOf("Touch sprint");
  // The count goes up on every call, whatever else holds. A tap flips the latch, so a second one
  // sent before the first has taken effect would undo it; hence the wait of ten calls.
  if (++framesSinceSprintTap_ < kFramesForATap || Vec2(direction) == still || !sprint ||
      GameInput::sprintButton.IsHeld() == run)
    return;
  framesSinceSprintTap_ = 0;
  session_.Post(TouchEvent{TouchEvent::Kind::Down, kTapFinger, *sprint});
  session_.Post(TouchEvent{TouchEvent::Kind::Up, kTapFinger, *sprint});
}

void Hands::Press(Control control, int heldFrames) {
  const Binding& binding = kBindings.at(control);
  if (device_ == InputDevice::Touch) {
    const auto place = binding.touched.empty() ? kBareScreen : CentreOf(binding.touched);
    // If the named object is not on screen nothing is tapped, but the held frames still pass.
    return place ? Tap(*place, heldFrames) : session_.Frames(heldFrames);
  }
  for (const bool down : {true, false}) {
    session_.Post(device_ == InputDevice::Gamepad ? InputEvent(GamepadButtonEvent{kPad, binding.button, down})
                                                  : KeyEvent{binding.key, down});
    session_.Frames(down ? heldFrames : 2);
  }
}

// Goes to the keyboard whatever device is in use.
void Hands::Press(Key key) {
  for (const bool down : {true, false}) {
    session_.Post(KeyEvent{key, down});
    session_.Frames(2);
  }
}

void Hands::Nudge(MoveDirection direction) {
  // Indexed by the value of the direction, so the order must follow the enum: up, down, left,
  // right.
  constexpr std::array<Vec2i, 4> kByDirection{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  Steer(kByDirection[static_cast<std::size_t>(direction)]);
  session_.Frames(2);
  // Back to rest, or a second nudge the same way would count as no change and send nothing.
  Steer({0, 0});
  session_.Frames(2);
}

bool Hands::Activate(const Ref<Selectable>& target) {
  if (!target || !target->IsInteractable()) return false;
  // False can also mean that the list was only scrolled, so the caller has to try again.
  if (device_ == InputDevice::Touch) return Tap(target->object);

  constexpr int kMostMoves = 100;
  for (int moves = 0; target && !target->IsSelected(); ++moves) {
    const auto selected = EventSystem::Current().Selected();
    const auto from = selected ? selected->Get<Selectable>() : nullptr;
    // Worked out afresh after every nudge, from wherever the selection has landed. With nothing
    // selected there is no starting point, and the attempt fails.
    const auto move = from ? FirstMove(from, target) : std::nullopt;
    if (!move || moves == kMostMoves) return false;
    Nudge(*move);
  }
  Press(Control::Say);
  return true;
}

void Hands::Tap(Vec2 screenPosition, int heldFrames) {
  session_.Post(TouchEvent{TouchEvent::Kind::Down, kTapFinger, screenPosition});
  session_.Frames(heldFrames);
  session_.Post(TouchEvent{TouchEvent::Kind::Up, kTapFinger, screenPosition});
  session_.Frames(2);
}

bool Hands::Tap(const Object& object) {
  const Rect whole = ScreenRectOf(object), seen = VisibleScreenRectOf(object);
  // With less than half its height showing, the object is first scrolled towards the middle by a
  // third of the window, 100 for a height of 300. Nothing is tapped on that call.
  if (const auto view = object.GetInParents<ScrollView>(); view && seen.height < whole.height / 2) {
    const Rect window = ScreenRectOf(view->object);
    Drag(window.Centre(), window.Centre() + Vec2(0, whole.y < window.y ? 1 : -1) * window.height / 3.f);
    return false;
  }
  // Something else may lie on top. The tap is made only if the topmost object at that point is the
  // target or part of it.
  const auto top = EventSystem::ObjectAt(seen.Centre());
  if (!top || !top->IsWithin(object)) return false;
  Tap(seen.Centre());
  return true;
}

void Hands::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 10;
  session_.Post(TouchEvent{TouchEvent::Kind::Down, kTapFinger, from});
  // Twice as many frames as steps: the finger comes to rest before it lifts.
  for (int step = 1; step <= 2 * kSteps; ++step) {
    // A frame passes before each move, so the press is seen first and the moves are spread over
    // time. From step 11 on the ratio is above 1, and the rest relies on Lerp stopping at the end
    // point.
    session_.Frame();
    session_.Post(TouchEvent{TouchEvent::Kind::Move, kTapFinger, Lerp(from, to, static_cast<float>(step) / kSteps)});
  }
  session_.Post(TouchEvent{TouchEvent::Kind::Up, kTapFinger, to});
  session_.Frames(2);
}

}  // namespace sorvane::playthrough
