// What the seven story scenes in Dize's quarter share: his household, the lift, the station and the way to bed.
#pragma once

#include "directors/Staging.h"

namespace sorvane {

class QuarterDirector : public SceneDirectorCommons {
 protected:
  /// The engine scene's name, which is also the id of each intro.
  static constexpr char kQuarter[] = "I-1_DizesQuarter";
  static constexpr char kApartmentDoor[] = "Apartment door";
  static constexpr int kStreetSection = 0, kApartmentSection = 3;

  /// `key` names the scene in its string ids. None of these scenes answers a gate that it does not know.
  QuarterDirector(StorySceneId id, std::string_view key, TimeOfDay timeOfDay, bool fadesInByItself = false);

  void SetUpHousehold(Dialog smartHome, Dialog horace);
  /// For a scene that begins upstairs, whatever the last one left the lift in the middle of.
  static void ParkLiftAtTop();
  static void FadeOutStationFacade();

  /// Removes the marker that the bed has added.
  Routine SleepUntil(StorySceneId next);

  Ref<NpcController> npcSmartHome, npcHorace;
};

}  // namespace sorvane
