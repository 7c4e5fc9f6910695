/*
 * Fills in the engine scene for every headquarters director, brings the train in and switches the
 * pin board's papers.
 */
#include "directors/Headquarters.h"

#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

// Takes the facts by value and overwrites engineScene, so a scene name set by a derived director
// has no effect.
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

void HeadquartersDirector::SetPinBoardUsable(bool usable) {
  // Named throws at the first paper without an active object, and the papers after it stay as they
  // were.
  for (const char* paper : {"Moore Info", "Evelyn Info", "Bank account"}) SetCollider(paper, usable);
}

}  // namespace sorvane
