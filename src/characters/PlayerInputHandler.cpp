#include "characters/PlayerInputHandler.h"

#include "input/GameInput.h"

namespace sorvane {
namespace {

float BeyondDeadZone(float value, float deadZone) { return std::abs(value) > deadZone ? value : 0; }

}  // namespace

void PlayerInputHandler::OnEnabled() {
  GameInput::sprintButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { IsSprinting = true; });
  GameInput::sprintButton.ButtonUp.Subscribe(this, [this](const ActionEvent&) { IsSprinting = false; });
}

void PlayerInputHandler::OnDisabled() {
  GameInput::sprintButton.ButtonDown.Unsubscribe(this);
  GameInput::sprintButton.ButtonUp.Unsubscribe(this);
}

// Ahead of all updates, so that the player answers in the frame of the press whatever the order of the objects.
void PlayerInputHandler::OnPhysicsStep() {
  const auto input = GameInput::Instance();
  const Vec2 now{BeyondDeadZone(GameInput::movexButton.AxisValue(), input->deadzoneX),
                 BeyondDeadZone(GameInput::moveyButton.AxisValue(), input->deadzoneY)};
  if (IsMoving() || now != Vec2(0, 0)) previousMoveVector = std::exchange(moveVector, now);
}

}  // namespace sorvane
