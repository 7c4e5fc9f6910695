/*
 * Keeps the range circle on the player and turns its trigger contacts into enter and leave calls
 * on the investigatables it touches. OnCreated looks the player up once, and every update copies
 * the player's position. ShutDown starts the rings' closing animation and a routine that destroys
 * the object after a short wait.
 */
#include "investigation/InvestigationRange.h"

#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "investigation/Investigatable.h"

namespace sorvane {
namespace {

// The object goes after this time whether or not the rings have finished closing, so a longer
// closing animation would be cut off.
constexpr float kClosingSeconds = 0.2f;

}  // namespace

void InvestigationRange::OnCreated() {
  goPlayer = Find<PlayerController>(Search::IncludeInactive)->object;
  // Places the circle at once, so that it does not stand at its spawn position until the first
  // update.
  OnUpdate();
}

void InvestigationRange::OnUpdate() { SetPosition(goPlayer->Position()); }

void InvestigationRange::OnTriggerEnter(Collider& other) {
  if (const auto investigatable = other.Get<Investigatable>()) investigatable->EnterInvestigationRange();
}

void InvestigationRange::OnTriggerExit(Collider& other) {
  if (const auto investigatable = other.Get<Investigatable>()) investigatable->LeaveInvestigationRange();
}

void InvestigationRange::ShutDown() {
  for (const auto& ring : object.GetAllInChildren<Animator>()) ring->SetBool("close", true);
  StartRoutine(DestroyRange());
}

Routine InvestigationRange::DestroyRange() {
  co_await Seconds(kClosingSeconds);
  object.Destroy();
}

}  // namespace sorvane
