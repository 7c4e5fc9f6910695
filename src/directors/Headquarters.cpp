#include "directors/Headquarters.h"

#include "directors/Staging.h"
#include "scenes/LevelSectionManager.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

SceneFacts PlayedIn(std::string_view engineScene, SceneFacts facts) {
  facts.engineScene = engineScene;
  return facts;
}

}  // namespace

HeadquartersDirector::HeadquartersDirector(SceneFacts sceneFacts)
    : SceneDirectorCommons(PlayedIn(kHeadquarters, std::move(sceneFacts))) {}

AwaitableRoutine HeadquartersDirector::PullIntoStation(float secondsInStation, int maxPassengers) {
  levelSectionManager->SetSpecificSingleSectionActive(0);
  const auto train = SpawnIncomingTrain(secondsInStation, 0, maxPassengers, true);
  SetAtmoZone("atmo-zone_outside");
  return train;
}

Routine HeadquartersDirector::ParallelCamera() {
  co_await camera->BeginSchedule()
      .SkipToPosition(0)
      .AndSimultaneously()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .PanSmoothWithDuration(1, 13)
      .ExecuteAndWaitFor();
  camera->FollowPlayer();
}

void HeadquartersDirector::CloseInOn(int cameraTarget, float duration) {
  camera->BeginSchedule()
      .ZoomLinearWithDuration(ZoomLevel::Close, duration)
      .AndSimultaneously()
      .PanLinearWithDuration(cameraTarget, duration)
      .Execute();
}

void HeadquartersDirector::PlaceFacingLeft(Ref<CharacterController> character, int npcTarget) const {
  TeleportToTarget(character, npcTarget);
  character->LookToTheLeft();
}

void HeadquartersDirector::PlaceFacingRight(Ref<CharacterController> character, int npcTarget) const {
  TeleportToTarget(character, npcTarget);
  character->LookToTheRight();
}

void HeadquartersDirector::OpenSideDoor(std::string_view name) { Named(name).Get<SameLevelDoor>()->DoorOpens(); }

void HeadquartersDirector::SetPinBoardUsable(bool usable) {
  for (const char* paper : {"Moore Info", "Evelyn Info", "Bank account"}) SetCollider(paper, usable);
}

}  // namespace sorvane
