/*
 * Fits the shared movement and idling to the player by adding the player's own speed, the input
 * scope and the stairs to their checks.
 */
#include "characters/PlayerParts.h"

#include "characters/PlayerController.h"
#include "input/InputScopes.h"
#include "platform/Achievements.h"

namespace sorvane {

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
  type.Base<CharacterMovement>();
  type.Field("playerController", &PlayerMovement::playerController);
}

// Both are needed: walking under the player's own control is not a staged move.
bool PlayerMovement::IsMoving() const { return IsOnStagedMove() || playerController->MovementSpeed() != 0; }

bool PlayerIdle::AllowIdleVariation() const {
  return CharacterIdle::AllowIdleVariation() && InputScopes::ActiveScope() == InputScope::Player &&
         !Get<PlayerController>()->BWalkingOnStairs();
}

void PlayerIdle::StartRareIdleVariation() {
  CharacterIdle::StartRareIdleVariation();
  // Called at each rare variation, not only the first.
  Find<Achievements>()->UnlockAfk();
}

}  // namespace sorvane
