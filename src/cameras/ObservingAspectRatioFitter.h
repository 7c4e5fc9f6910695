// Keeps the box of its object at 16:9, as large as fits its parent on a screen of the reported shape.
#pragma once

#include "Game.h"

namespace sorvane {

class ObservingAspectRatioFitter : public Component {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth };

  void OnResolutionChanged(bool fullScreen, int resolutionFactor, float aspectRatio);

  Mode mode = Mode::WidthControlsHeight;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
};

}  // namespace sorvane
