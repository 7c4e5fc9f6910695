/*
 * Turns fingers on the screen into action values. Each frame a control asks whether the finger
 * that pressed it is still down, derives a held state or a direction from that, and writes it to
 * the actions as an on-screen value. Controls remember what they last fed, so a resting one leaves
 * its actions alone and a disabled one releases what it held.
 */
#include "input/TouchControls.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "input/ControlScheme.h"
#include "input/GameInput.h"

namespace sorvane {
namespace {

/// As a share of the stick's half width.
constexpr float kStickDeadZone = 0.2f;
/// A thumb that walks wanders up and down, so an axis counts only beyond this share of the deflection.
constexpr float kAxisShare = 0.55f;

Action& ActionNamed(std::string_view name) {
  const auto row = std::ranges::find(ControlScheme(), name, &ControlRow::name);
  if (row == ControlScheme().end()) throw std::invalid_argument(fmt::format("There is no action '{}'", name));
  return Actions::Current().Get(row->button->ActionId);
}

}  // namespace

// Forgets the finger once it is lifted or gone, so a later touch with the same id can't hold the
// control without pressing it.
const Pointer* TouchControl::Finger() {
  if (!finger_) return nullptr;
  const auto& pointers = Input::Current().Pointers();
  const auto pointer = std::ranges::find(pointers, *finger_, &Pointer::id);
  if (pointer != pointers.end() && pointer->isDown) return &*pointer;
  finger_.reset();
  return nullptr;
}

void TouchButton::Describe(Type<TouchButton>& type) {
  type.Field("action", &TouchButton::action);
  type.Field("isToggle", &TouchButton::isToggle);
  type.Field("restingSprite", &TouchButton::restingSprite);
  type.Field("heldSprite", &TouchButton::heldSprite);
}

void TouchButton::OnPointerDown(const PointerEvent& pointer) {
  TouchControl::OnPointerDown(pointer);
  latched_ = isToggle && !latched_;
}

void TouchButton::OnUpdate() {
  latched_ &= Input::Current().LastDevice() == InputDevice::Touch;
  const bool held = isToggle ? latched_ : Finger() != nullptr;
  if (std::exchange(shownHeld_, held) != held) Get<Image>()->sprite = held ? heldSprite : restingSprite;
  if (!held && !feeding_) return;
  // A scope that took the action away has released it, and only a new press brings it back.
  const bool wasReleased = isToggle && feeding_ && !ActionNamed(action).IsHeld();
  // Feeding 0 also clears feeding_. If the latch is still set, the next frame feeds 1 again, which
  // gives the action a fresh step from 0 to 1.
  Feed(held && !wasReleased);
}

void TouchButton::OnDisabled() {
  latched_ = false;
  if (feeding_) Feed(false);
}

void TouchButton::Feed(bool held) {
  feeding_ = held;
  ActionNamed(action).SetOnScreenValue(held ? 1 : 0);
}

void TouchStick::Describe(Type<TouchStick>& type) {
  type.Field("knob", &TouchStick::knob);
  type.Field("travel", &TouchStick::travel);
}

void TouchStick::OnUpdate() {
  const Pointer* finger = Finger();
  if (!finger) return Feed({0, 0});
  const Rect area = ScreenRectOf(object);
  const Vec2 offset = (finger->position - area.Centre()) / (area.width / 2);
  const float deflection = glm::length(offset);
  const auto snap = [&](float value) {
    // An offset of (0.5, 0.3) has a deflection of 0.58 and needs 0.32 per axis, so only x counts.
    // With (0.5, 0.4) both pass and the result is (1, 1).
    return deflection > kStickDeadZone && std::abs(value) > kAxisShare * deflection ? std::copysign(1.f, value) : 0;
  };
  Feed({snap(offset.x), snap(offset.y)});
}

void TouchStick::Feed(Vec2 direction) {
  if (std::exchange(direction_, direction) == direction) return;
  Actions::Current().Get(GameInput::movexButton.ActionId).SetOnScreenValue(direction.x);
  Actions::Current().Get(GameInput::moveyButton.ActionId).SetOnScreenValue(direction.y);
  // A diagonal has length 1.41, so a travel of 24 moves the knob 17 on each axis. The floor of 1
  // avoids a division by zero at rest.
  knob->SetLocalPosition(glm::round(direction / std::max(glm::length(direction), 1.f) * travel));
}

}  // namespace sorvane
