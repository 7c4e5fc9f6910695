// The whole game, played on the fixture street of tests/content. For tests and benchmarks.
#pragma once

#include "scenes/SceneDirectorCommons.h"

namespace sorvane {

/// Notes the scene events that the street fires.
class StreetDirector : public SceneDirectorCommons {
 public:
  StreetDirector();

  using SceneDirectorBase::SpawnIncomingTrain;
  using SceneDirectorBase::SpawnOutgoingTrain;

  std::vector<std::string> events;

 private:
  Routine Intro();
};

/// Starts a game in the current world and runs it until the player is free to walk. Throws if it does not get there.
Ref<StreetDirector> EnterStreet();

}  // namespace sorvane
