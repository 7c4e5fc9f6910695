// What the player's steps leave behind.
#pragma once

#include "Game.h"

namespace sorvane {

/// Removes a puff of dust once it has settled.
class FootStepDust : public Component {
  void OnCreated() override { fCreationTime = Time::Now(); }
  void OnUpdate() override;

  float fCreationTime = 0;
};

/// The savegame's count of steps. Without a savegame it is 0 and stays so.
class StepsCounter : public Component {
 public:
  static int getSteps();
  static void setSteps(int currentSteps);
};

}  // namespace sorvane
