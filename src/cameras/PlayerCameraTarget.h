// What the camera follows of the player: a point that leads the way and stays within the level section.
#pragma once

#include "Game.h"

namespace sorvane {

class LevelSectionManager;

class PlayerCameraTarget : public Component {
 public:
  /// In world units, positive to the right.
  float NominalLead = 0;
  bool IgnoreSectionBorders = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Ref<LevelSectionManager> levelSectionManager_;
};

}  // namespace sorvane
