/*
 * Plays the way through a door as one routine: open it, walk the player into the doorway, start
 * the entering animation, then either switch the story scene or fade, move the player and let them
 * out of the target door. A cutscene marker is set for the walk and taken back in both branches.
 * OnUpdate shuts the door by its time stamp, independently of the routine.
 */
#include "world/Door.h"

#include "cameras/CameraManager.h"
#include "cameras/FadeSettings.h"
#include "cameras/Fading.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "input/InputScopes.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

constexpr float kSecondsOpen = 3;
constexpr int kOrderInDoorway = 10;

}  // namespace

void Door::Describe(Type<Door>& type) {
  type.Field("destinationScene", &Door::destinationScene);
  type.Field("targetDoor", &Door::targetDoor);
  type.Field("iThisDoorsSection", &Door::iThisDoorsSection);
  type.Field("acDoorOpens", &Door::acDoorOpens);
  type.Field("acDoorCloses", &Door::acDoorCloses);
}

void Door::OpenDoor() {
  fDoorOpenedAtTime = Time::Now();
  SetOpen(true);
}

void Door::SetOpen(bool open) {
  bIsOpen = open;
  PlayOnOwnSource(*this, open ? acDoorOpens : acDoorCloses);
  Get<Animator>()->SetBool("DoorIsOpen", open);
}

void Door::OnUpdate() {
  if (!bIsOpen || Time::Now() < fDoorOpenedAtTime + kSecondsOpen) return;
  SetOpen(false);
  if (bInRange) OfferPrompt();
}

bool Door::LeadsToAnotherScene() const {
  return destinationScene != StorySceneId::None && destinationScene != SceneHandler::Instance()->CurrentStoryScene();
}

Routine Door::WalkThrough() {
  const bool teleports = !LeadsToAnotherScene();
  // Checked before the prompt and the cutscene marker are touched, so leaving here has nothing to
  // undo.
  if (teleports && !targetDoor) {
    Log::Error("The door {} leads nowhere.", object.Path());
    co_return;
  }
  const auto player = Player();
  SetPromptBusy(true);
  InputScopes::AddCutsceneMarker();
  // The player is about to land within the other door's reach. It stays unusable until a second
  // after the fade has ended.
  if (teleports) targetDoor->SetUsable(false);
  if (!bIsOpen) {
    player->Stop();
    OpenDoor();
    co_await Seconds(0.3);
  }
  co_await player->WalkTo({Position().x, player->Position().y});
  co_await NextFrame();

  // Renews the stamp so that the door does not shut during the entrance: opened at 10 and reached
  // at 12, it closes at 15 instead of 13.
  fDoorOpenedAtTime = Time::Now();
  player->LockSpriteAt(Get<SpriteRenderer>()->sortingLayer, kOrderInDoorway);
  const AwaitableRoutine enterAnimation = player->EnterDoor();
  if (teleports) {
    co_await TeleportPlayer(enterAnimation);
  } else {
    InputScopes::RemoveCutsceneMarker();
    SceneHandler::Instance()->SwitchToStoryScene(destinationScene, FadeSettings::FadeWithoutAudio);
  }
}

Routine Door::TeleportPlayer(AwaitableRoutine enterAnimation) {
  const auto player = Player();
  co_await Fading::Instance()->FadeOutPictureCo(FadeSettings::FadeWithoutAudio);
  player->SetPosition(targetDoor->Position());
  Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  // The picture is still dark here. The entering animation has to be over before the player starts
  // to leave the other door.
  co_await enterAnimation;

  const auto doorway = targetDoor->Get<SpriteRenderer>();
  targetDoor->OpenDoor();
  player->LeaveDoor();
  // One below the doorway's own order, so the player is drawn behind it while stepping out.
  player->LockSpriteAt(doorway->sortingLayer, doorway->sortingOrder - 1);
  LevelSectionManager::Instance()->SetSpecificSingleSectionActive(targetDoor->iThisDoorsSection);
  co_await Fading::Instance()->FadeInPictureCo();

  player->lockRenderLayer = false;
  player->Sprite()->sortingLayer = doorway->sortingLayer == SortingLayer("MG/backwall") ? "MG/back" : "MG/middle";
  InputScopes::RemoveCutsceneMarker();
  SetPromptBusy(false);
  co_await Seconds(1);
  targetDoor->SetUsable(true);
}

}  // namespace sorvane
