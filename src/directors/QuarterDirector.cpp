/*
 * Builds the scene facts of the quarter's story scenes from one key and holds the staging they
 * share. SetUpHousehold stores the two characters in members, so a derived director must call it
 * before it uses them. The lift and facade helpers work on objects looked up by name and throw if
 * one is not active.
 */
#include "directors/QuarterDirector.h"

#include "effects/FadingForeground.h"
#include "engine/physics/Collider.h"
#include "world/Elevator.h"
#include "world/SameLevelDoor.h"

namespace sorvane {

// The key "I1" gives "scenes.I1.name" and "scenes.I1.date". The place does not follow the key: I2
// has its own string and the other ids share that of I1.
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

void QuarterDirector::FadeOutStationFacade() { Named("train-station-facade").Get<FadingForeground>()->FadeOut(); }

Routine QuarterDirector::SleepUntil(StorySceneId next) {
  objectiveManager->RemoveAllObjectives();
  co_await Seconds(1);
  // The marker stays through the one-second pause and goes just before the transition is asked
  // for.
  RemoveCutsceneMarker();
  StartSceneTransition(next, true);
  co_await NextFrame();
}

}  // namespace sorvane
