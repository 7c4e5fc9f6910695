// One action as the game sees it: events, which a scope can switch off, and a state to poll, which it cannot.
#pragma once

#include "Game.h"
#include "engine/input/Actions.h"

namespace sorvane {

class InputActionButton : public Tracked {
 public:
  explicit InputActionButton(int actionId) : ActionId(actionId) {}

  const int ActionId;

  Event<const ActionEvent&> ButtonDown;
  Event<const ActionEvent&> ButtonUp;
  /// In every frame in which the axis is deflected, and once more when it comes to rest.
  Event<const ActionEvent&> ValueChanged;

  void Enable() { enabled_ = true; }
  /// Stops the events. A press that was reported is ended first, or its listeners would wait for ever.
  void Disable();

  bool WasPressed() const { return action_ && action_->WentDown(); }
  bool WasReleased() const { return action_ && action_->WentUp(); }
  bool IsHeld() const { return action_ && action_->IsHeld(); }
  float AxisValue() const { return action_ ? action_->Value() : 0; }
  bool Triggered() const { return AxisValue() != 0; }
  /// Whether a gamepad is working it now.
  bool IsActive() const { return action_ && action_->IsFedBy(InputDevice::Gamepad); }

 private:
  friend class GameInput;

  void Connect(Action& action);

  Ref<Action> action_;
  bool enabled_ = true;
  bool reportedDown_ = false;
};

}  // namespace sorvane
