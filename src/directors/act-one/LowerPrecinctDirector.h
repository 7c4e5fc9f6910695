// What the three story scenes in the Lower Precinct have in common.
#pragma once

#include "directors/Staging.h"

namespace sorvane {

class LowerPrecinctDirector : public SceneDirectorCommons {
 protected:
  static constexpr char kEngineScene[] = "I-6_LowerPrecinct";

  LowerPrecinctDirector(StorySceneId id, std::string name, std::string place, std::string date);

  void PlayPrecinctMusic(AudioManager::Volume volume = {});
  /// Music that was carried over from the scene before plays on.
  void PlayPrecinctMusicIfSilent();
  static void OpenHideoutDoor();
  Routine ShowFloorPlan(int picture);
};

}  // namespace sorvane
