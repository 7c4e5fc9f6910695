// Outlines everything usable in the scene at once, on the highlight button or the display's icon.
#pragma once

#include "Game.h"

namespace sorvane {

class Outlines;

class HighlightMode : public Component {
 public:
  void ToggleHighlights();

 private:
  void OnCreated() override;

  bool bHighlightModeActive = false;
  /// Collected whenever the mode is turned on.
  std::vector<Ref<Outlines>> highlighted;
};

}  // namespace sorvane
