// For a desktop build that must stay in a window: takes the game out of full screen and fits it to its monitor.
#pragma once

#include "Game.h"

namespace sorvane {

class BuildScript : public Component {
 public:
  bool AllowFullscreenMode = false;

 private:
  void OnStarted() override { AllowFullscreenMode = false; }
  void OnUpdate() override;

  float _timeElapsed = 0;
  bool _repositionWindow = false;
};

}  // namespace sorvane
