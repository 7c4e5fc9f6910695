#include "directors/QuarterDirector.h"

#include "effects/FadingForeground.h"
#include "engine/physics/Collider.h"
#include "world/Elevator.h"
#include "world/NewsOMat.h"
#include "world/SameLevelDoor.h"

namespace sorvane {

QuarterDirector::QuarterDirector(StorySceneId id, std::string_view key, TimeOfDay timeOfDay, bool fadesInByItself)
    : SceneDirectorCommons({.id = id,
                            .engineScene = kQuarter,
                            .name = fmt::format("scenes.{}.name", key),
                            .place = id == StorySceneId::I2 ? "scenes.I2.place" : "scenes.I1.place",
                            .date = fmt::format("scenes.{}.date", key),
                            .timeOfDay = timeOfDay,
                            .suppressFadeIn = fadesInByItself,
                            .refusesUnknownGates = true}) {}

void QuarterDirector::SetUpHousehold(Dialog smartHome, Dialog horace) {
  npcSmartHome = Cast::SmartHome();
  npcSmartHome->SetNextDialog(smartHome);
  npcHorace = Cast::Horace();
  npcHorace->SetNextDialog(horace);
}

void QuarterDirector::ParkLiftAtTop() {
  Object& cabin = Named("ElevatorCabin");
  cabin.Get<Elevator>()->bOnlyOneRide = true;
  cabin.Get<Elevator>()->JumpToPosition(false);
  cabin.Child(0).Get<Collider>()->SetEnabled(true);
  SetCollider("ElevatorDoor_top", true);
  Named("ElevatorDoor_top").Get<SameLevelDoor>()->DoorCloses();
}

void QuarterDirector::AddNews(std::string newsId) { Find<NewsOMat>()->AddNews(std::move(newsId)); }

void QuarterDirector::FadeOutStationFacade() { Named("train-station-facade").Get<FadingForeground>()->FadeOut(); }

CamTasksConnector QuarterDirector::OpeningPan(int fromTarget, int toTarget, float seconds) {
  return camera->BeginSchedule()
      .SkipToPosition(fromTarget)
      .AndSimultaneously()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .PanSmoothWithDuration(toTarget, seconds);
}

Routine QuarterDirector::PanThenFollowPlayer(int fromTarget, int toTarget, float seconds) {
  co_await OpeningPan(fromTarget, toTarget, seconds).ExecuteAndWaitFor();
  camera->FollowPlayer();
}

void QuarterDirector::CloseInOn(int cameraTarget, float zoomSeconds, float panSeconds) {
  camera->BeginSchedule()
      .ZoomLinearWithDuration(ZoomLevel::Close, zoomSeconds)
      .AndSimultaneously()
      .PanLinearWithDuration(cameraTarget, panSeconds)
      .Execute();
}

Routine QuarterDirector::SleepUntil(StorySceneId next) {
  objectiveManager->RemoveAllObjectives();
  co_await Seconds(1);
  RemoveCutsceneMarker();
  StartSceneTransition(next, true);
  co_await NextFrame();
}

Routine QuarterDirector::RideTo(StorySceneId next, float delay) {
  objectiveManager->RemoveAllObjectives();
  co_await Seconds(delay);
  StartSceneTransition(next, true);
  co_await NextFrame();
}

}  // namespace sorvane
