/*
 * Connects the static action buttons to engine actions made from the control table, and offers
 * navigation and hold progress on top of them. Enabling the component does the connecting; until
 * then the buttons have no action and poll as idle. The static functions work through the latest
 * enabled instance and do nothing, or return zero or null, without one.
 */
#include "input/GameInput.h"

#include "engine/host/Platform.h"
#include "input/ControlScheme.h"
#include "input/HoldProgressTracker.h"

namespace sorvane {

void GameInput::Describe(Type<GameInput>& type) {
  type.Field("deadzoneX", &GameInput::deadzoneX);
  type.Field("deadzoneY", &GameInput::deadzoneY);
}

void GameInput::OnCreated() { Platform::Current().keepScreenAwake(true); }

void GameInput::OnEnabled() {
  instance_ = this;
  Actions& actions = Actions::Current();
  // The maps start switched off; entering an input scope switches on those it lists.
  actions.DisableAllMaps();
  for (const ControlRow& row : ControlScheme()) {
    ActionDefinition definition{.id = row.button->ActionId, .name = row.name, .bindings = row.bindings};
    for (const ActionMap map : row.maps) definition.maps.push_back(EnumName(map));
    row.button->Connect(actions.Define(std::move(definition)));
  }
  // The engine's interface uses these four. They can be handed over only after the loop, as
  // Connect is what sets action_.
  actions.uiHorizontal = uihorizontalButton.action_;
  actions.uiVertical = uiverticalButton.action_;
  actions.uiSubmit = submitButton.action_;
  actions.uiCancel = cancelButton.action_;
}

Vec2 GameInput::GetNavigation() {
  if (!instance_) return {0, 0};
  // With a dead zone of 0.3, a value of 0.3 gives 0 and -0.5 stays -0.5; what lies beyond is not
  // rescaled.
  const auto beyond = [](float value, float deadzone) { return std::abs(value) > deadzone ? value : 0; };
  return {beyond(uihorizontalButton.AxisValue(), instance_->deadzoneX),
          beyond(uiverticalButton.AxisValue(), instance_->deadzoneY)};
}

Ref<HoldProgressTracker> GameInput::FindTracker(const InputActionButton& inputButton) {
  if (!instance_) return {};
  for (const auto& tracker : instance_->object.GetAll<HoldProgressTracker>()) {
    // Compared by address, so a button has one tracker that all its listeners share.
    if (tracker->TrackedAction == &inputButton) return tracker;
  }
  return {};
}

void GameInput::AddProgressListener(InputActionButton& inputButton, const Tracked* owner,
                                    std::function<void()> onComplete,
                                    std::function<void(float)> onUpdateConfirmationProgress) {
  auto tracker = FindTracker(inputButton);
  if (!tracker) {
    // TrackedAction is set as the tracker is added because its OnStarted dereferences it.
    tracker = instance_->object.Add<HoldProgressTracker>([&](auto& added) { added.TrackedAction = inputButton; });
  }
  tracker->AddListener(owner, std::move(onComplete), std::move(onUpdateConfirmationProgress));
}

void GameInput::RemoveProgressListener(InputActionButton& inputButton, const Tracked* owner) {
  if (const auto tracker = FindTracker(inputButton)) tracker->RemoveListener(owner);
}

}  // namespace sorvane
