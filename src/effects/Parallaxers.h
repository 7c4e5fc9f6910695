// Depth: every object with a parallax tag follows the camera by the fraction that goes with the tag.
#pragma once

#include "Game.h"

namespace sorvane {

class Parallaxers : public Component {
 public:
  static void Describe(Type<Parallaxers>& type);

  /// Collects the tagged objects. A new one's present position counts as that for a camera at the origin.
  void FetchNewParallaxObjects();

  /// The layers under which spawners put moving scenery, from the front to the back.
  Ref<Object> Foreground, BackgroundVeryFront, BackgroundFront, BackgroundMiddle, BackgroundBack, BackgroundVeryBack,
      BackgroundVeryVeryBack, BackgroundMostBack;

 private:
  struct Mover {
    Ref<Object> object;
    Vec2 originalPosition;
    float divisor;
  };

  void OnStarted() override { FetchNewParallaxObjects(); }
  void OnLateUpdate() override;

  std::vector<Mover> movers;
};

}  // namespace sorvane
