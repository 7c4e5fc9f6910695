/*
 * Plays going to bed as one routine: walk over, sit, turn, lie down, then tell the story.
 */
#include "world/Bed.h"

#include "characters/PlayerController.h"
#include "input/InputScopes.h"
#include "scenes/SceneEventDispatcher.h"
#include "world/InteractableTrigger.h"

namespace sorvane {

void Bed::OnUpdate() { Get<InteractableTrigger>()->BPreventOutline = Player()->GetPosture() != Posture::Upright; }

void Bed::ActivateInteractable() {
  if (Player()->GetPosture() != Posture::Sitting) StartRoutine(GoToSleep());
}

Routine Bed::GoToSleep() {
  const auto player = Player();
  InputScopes::AddCutsceneMarker();
  // Only x comes from the bed; the player's own y keeps the walk level.
  co_await player->WalkTo({Position().x, player->Position().y});
  co_await Seconds(0.1);
  // Not awaited, unlike on the bench: the turn follows a frame later, and the 1.5 seconds leave
  // time before lying down.
  player->SitDownFront();
  co_await NextFrame();
  bHeadToTheLeft ? player->LookToTheLeft() : player->LookToTheRight();
  SetPromptBusy(true);
  co_await Seconds(1.5);
  player->LieDownOnBed();
  DispatchSceneEvent("sleep");
}

}  // namespace sorvane
