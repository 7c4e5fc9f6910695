// Turns the move axes and the sprint button into what the player's controller reads every frame.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class PlayerInputHandler : public SceneSingleton<PlayerInputHandler> {
 public:
  bool IsMoving() const { return moveVector != Vec2(0, 0); }
  bool IsMovingLeft() const { return moveVector.x < 0; }
  bool IsMovingRight() const { return moveVector.x > 0; }
  bool IsMovingUp() const { return moveVector.y > 0; }
  bool IsMovingDown() const { return moveVector.y < 0; }

  /// These hold from the release of a direction until the next input.
  bool NotMovingNowAndWasLastMovingLeft() const { return !IsMoving() && previousMoveVector.x < 0; }
  bool NotMovingNowAndWasLastMovingRight() const { return !IsMoving() && previousMoveVector.x > 0; }
  bool NotMovingNowAndWasLastMovingUp() const { return !IsMoving() && previousMoveVector.y > 0; }
  bool NotMovingNowAndWasLastMovingDown() const { return !IsMoving() && previousMoveVector.y < 0; }

  /// After the dead zones.
  Vec2 moveVector{0, 0};
  Vec2 previousMoveVector{0, 0};
  /// The touch controls write this too.
  bool IsSprinting = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;
};

}  // namespace sorvane
