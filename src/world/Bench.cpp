/*
 * Moves between Free, Changing and Taken, with a routine for each way. While Taken, the bench
 * reads the input itself in OnUpdate and is not usable as a prop.
 */
#include "world/Bench.h"

#include "characters/PlayerController.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

void Bench::OnCreated() {
  SceneHandler::OnBeforeSwitchingScene.Subscribe(this, [this](StorySceneId, StorySceneId) {
    // A routine stopped halfway would leave the state at Changing, and the bench would refuse
    // every later use. A Taken bench stays so.
    StopAllRoutines();
    if (state != State::Changing) return;
    state = State::Free;
    SetUsable(true);
  });
}

void Bench::ActivateInteractable() {
  if (state != State::Changing) StartRoutine(state == State::Taken ? GetUp() : SitDown());
}

void Bench::OnUpdate() {
  // A scope above Sitting has the input now, so its key presses must not raise the player.
  if (state != State::Taken || InputScopes::ActiveScope() > InputScope::Sitting) return;
  // A story may have stood the player up.
  const bool hasRisen = Player()->GetPosture() != Posture::Sitting;
  if (hasRisen || GameInput::interactButton.WasPressed() || GameInput::movexButton.Triggered()) ActivateInteractable();
}

Routine Bench::SitDown() {
  const auto player = Player();
  // Set before the first wait, so that a second activation meanwhile is refused.
  state = State::Changing;
  InputScopes::AddCutsceneMarker();
  co_await player->WalkTo({Position().x, player->Position().y});
  co_await player->SitDownFront();
  InputScopes::RemoveCutsceneMarker();
  InputScopes::EnterScope(InputScope::Sitting);
  SetUsable(false);
  state = State::Taken;
}

Routine Bench::GetUp() {
  const auto player = Player();
  state = State::Changing;
  InputScopes::AddCutsceneMarker();
  co_await player->FinishGesture();
  // If a story has already raised the player, the animation is skipped, but marker, scope and
  // state are still put right.
  if (player->GetPosture() == Posture::Sitting) co_await player->StandUpFront();
  InputScopes::RemoveCutsceneMarker();
  InputScopes::LeaveScope(InputScope::Sitting);
  SetUsable(true);
  state = State::Free;
}

}  // namespace sorvane
