/*
 * Puts a fallen player back in play. The trigger looks for a floor straight above, falls back on a
 * testing spawn position, and leaves the move to SetBack, which spreads it over several frames.
 */
#include "characters/FallSafe.h"

#include "characters/PlayerController.h"
#include "engine/physics/Queries.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {

void FallSafe::OnTriggerEnter(Collider& other) {
  constexpr float kSearchHeight = 1000;
  const auto player = PlayerController::Of(other);
  if (!player) return;

  if (const auto floor = Raycast(player->Position(), {0, 1}, kSearchHeight, InLayer(kBordersLayer))) {
    // The target lies two collider heights above the floor's Bounds().y: 10 and a height of 2 give
    // 14.
    StartRoutine(SetBack(player, {player->Position().x, floor->collider->Bounds().y + 2 * other.Bounds().height}));
  } else if (const auto spawn = Find<TestingSpawnPosition>()) {
    StartRoutine(SetBack(player, spawn->Position()));
  } else {
    Log::Error("The player has fallen at {}, where there is no floor to go back to.", player->Position());
  }
}

Routine FallSafe::SetBack(Ref<PlayerController> player, Vec2 target) {
  player->PlayerRigid->velocity = {0, 0};
  co_await NextFrame();
  // Kinematic during the move, so that forces and gravity do not act on the body until it has been
  // placed.
  player->PlayerRigid->isKinematic = true;
  co_await NextFrame();
  player->SetPosition(target);
  co_await NextFrame();
  player->PlayerRigid->isKinematic = false;
  // Comes last, when the player is already at the new position.
  LevelSectionManager::Instance()->ActivatePlayerSections();
}

}  // namespace sorvane
