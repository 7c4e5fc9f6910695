// The numbered camera positions of a scene.
#pragma once

#include "Game.h"
#include "utility/Spline.h"

namespace sorvane {

class CameraTargets : public Spline {
 public:
  static void Describe(Type<CameraTargets>& type);

  /// Knot 0, which cutscenes move about.
  Ref<Object> CutSceneTarget() const;
  void SetCutSceneTargetPosition(int splineKnotIndex);
};

}  // namespace sorvane
