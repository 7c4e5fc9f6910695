/*
 * Passes an engine action's events on while enabled, and remembers whether a press was passed on
 * so that its release follows exactly once.
 */
#include "input/InputActionButton.h"

namespace sorvane {

void InputActionButton::Connect(Action& action) {
  enabled_ = true;
  reportedDown_ = false;
  // GameInput connects again whenever it is enabled; a second subscription to the same action
  // would be superfluous.
  if (action_ == &action) return;
  action_ = action;
  action.OnDown.Subscribe(this, [this](const ActionEvent& event) {
    // A press made while disabled is not recorded, so its release stays silent too, even if the
    // button is enabled in between.
    reportedDown_ = enabled_;
    if (enabled_) ButtonDown(event);
  });
  action.OnUp.Subscribe(this, [this](const ActionEvent& event) {
    if (std::exchange(reportedDown_, false)) ButtonUp(event);
  });
  action.OnAxis.Subscribe(this, [this](const ActionEvent& event) {
    if (enabled_) ValueChanged(event);
  });
}

void InputActionButton::Disable() {
  enabled_ = false;
  if (std::exchange(reportedDown_, false)) ButtonUp({.actionId = ActionId});
}

}  // namespace sorvane
