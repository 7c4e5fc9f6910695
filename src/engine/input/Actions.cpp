/*
 * Turns the state of the devices into named actions once per frame, in the world's input phase.
 * Poll first has each action sample its bindings through the Read overloads, then has each raise
 * its events from what was sampled. Each source remembers whether it is deflected and whether that
 * counts as a press, which keeps refused presses and keys held across a change of maps from firing
 * late. Maps switch actions on and off at once through the count in mapsOn_.
 */
#include "engine/input/Actions.h"

#include "engine/core/World.h"

namespace engine {
namespace {

/// A stick at rest is never quite at 0.
constexpr float kStickNoise = 0.2f;
/// An axis presses beyond the first value and lets go below the second, so that it cannot chatter in between.
constexpr float kPressThreshold = 0.5f;
constexpr float kReleaseThreshold = 0.35f;

struct Reading {
  float value = 0;
  InputDevice device = InputDevice::Keyboard;
  bool fromPointer = false;
  /// A further finger is a new press, though the control never came up.
  bool pressedAgain = false;
};

Reading Read(const Input& input, Key key) { return {input.Keys().IsHeld(key) ? 1.f : 0.f}; }

// The mouse counts as Keyboard, as it does in Input.
Reading Read(const Input& input, MouseButton button) {
  return {input.MouseButtons().IsHeld(button) ? 1.f : 0.f, InputDevice::Keyboard, true};
}

Reading Read(const Input& input, GamepadButton button) {
  const Gamepad* gamepad = input.CurrentGamepad();
  return {gamepad && gamepad->buttons.IsHeld(button) ? 1.f : 0.f, InputDevice::Gamepad};
}

Reading Read(const Input& input, GamepadAxis axis) {
  const float value = input.CurrentGamepad() ? input.CurrentGamepad()->Axis(axis) : 0;
  // Below the noise limit the value is 0; from there on it passes unscaled, so it jumps from 0 to
  // 0.2.
  return {std::abs(value) < kStickNoise ? 0 : value, InputDevice::Gamepad};
}

Reading Read(const Input& input, AnyFinger) {
  const auto& pointers = input.Pointers();
  const bool down = std::ranges::any_of(pointers, [](const Pointer& each) { return each.isDown && !each.IsMouse(); });
  return {down ? 1.f : 0.f, InputDevice::Touch, true, down && std::ranges::any_of(pointers, &Pointer::wentDown)};
}

}  // namespace

// sources_ is sized from definition, not from the moved argument, so definition must stay declared
// first.
Action::Action(ActionDefinition described)
    : definition(std::move(described)), sources_(definition.bindings.size() + 1) {}

void Action::Sample(const Input& input) {
  previousValue_ = std::exchange(value_, 0);
  bool wasHeld = std::exchange(held_, false);

  const auto take = [&](SourceState& source, const Reading& reading, bool (*condition)()) {
    // A stick at 0.6 presses, still holds at 0.4 and lets go at 0.3.
    const float threshold = source.deflected ? kReleaseThreshold : kPressThreshold;
    const bool wasDeflected =
        std::exchange(source.deflected, std::abs(reading.value) >= threshold) && !reading.pressedAgain;
    // The condition is asked only as the control goes down; after that the answer stands until it
    // comes up. While the action is off, deflected is still tracked, so a key held as its map goes
    // on is no fresh press.
    source.pressing = IsEnabled() && source.deflected && (wasDeflected ? source.pressing : !condition || condition());
    held_ |= source.pressing;
    // Makes wentDown_ true again below and restarts the count of held frames.
    if (source.pressing && reading.pressedAgain) wasHeld = false;
    if (!IsEnabled() || reading.value == 0 || (condition && !source.pressing)) return;
    // Opposite keys cancel out: 1 and -1 give 0. The last source that adds a value names the
    // device.
    value_ = std::clamp(value_ + reading.value, -1.f, 1.f);
    device_ = reading.device;
    fromPointer_ = reading.fromPointer;
  };
  for (std::size_t i = 0; i < definition.bindings.size(); ++i) {
    const Binding& binding = definition.bindings[i];
    Reading reading = std::visit([&](auto control) { return Read(input, control); }, binding.control);
    reading.value *= binding.scale;
    take(sources_[i], reading, binding.condition);
  }
  take(sources_.back(), {onScreen_, InputDevice::Touch}, nullptr);

  wentDown_ = held_ && !wasHeld;
  wentUp_ = wasHeld && !held_;
  heldFrames_ = held_ && wasHeld ? heldFrames_ + 1 : 0;
}

void Action::Raise() {
  const ActionEvent event{definition.id, definition.name, value_, device_, fromPointer_};
  if (wentDown_) performed_ = false;
  // An earlier action of this frame may have switched this one's map off.
  if (WentDown()) OnDown(event);
  // heldFrames_ is 0 in the frame of the press, so without a hold time this fires right after
  // OnDown. At 60 frames per second, 0.5 seconds would take 30 frames.
  if (IsHeld() && !performed_ && heldFrames_ >= definition.holdSeconds * kFramesPerSecond) {
    performed_ = true;
    OnPerformed(event);
  }
  if (wentUp_) OnUp(event);
  if (wentUp_ && !performed_) OnCanceled(event);
  if (value_ != 0 || previousValue_ != 0) OnAxis(event);
}

Actions& Actions::Current() { return PerWorld<Actions>(); }

// Asking for Input first has its own handler registered ahead of this one; Sample relies on what
// that has just applied.
Actions::Actions() : input_(Input::Current()) {
  World::Current().OnPhase(Phase::Input, [this] { Poll(); });
}

Action& Actions::Define(ActionDefinition definition) {
  const int id = definition.id;
  Action& action = actions_.try_emplace(id, std::move(definition)).first->second;
  // The new action may belong to a map that is on already.
  CountMapsOn();
  return action;
}

void Actions::SetMapEnabled(std::string_view map, bool enabled) {
  if (enabled) {
    enabledMaps_.emplace(map);
  } else {
    enabledMaps_.erase(std::string(map));
  }
  CountMapsOn();
}

void Actions::DisableAllMaps() {
  enabledMaps_.clear();
  CountMapsOn();
}

void Actions::CountMapsOn() {
  for (auto& [id, action] : actions_) {
    action.mapsOn_ = std::ranges::count_if(action.definition.maps, [&](const auto& map) { return IsMapEnabled(map); });
  }
}

void Actions::Poll() {
  // All are sampled before any is raised, so that a listener who switches maps cannot hand this press on.
  for (auto& [id, action] : actions_) action.Sample(input_);
  for (auto& [id, action] : actions_) action.Raise();
}

}  // namespace engine
