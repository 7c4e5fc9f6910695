/*
 * Places knot 0 on another knot. As the cutscene target is itself knot 0, this also changes where
 * index 0 leads from then on.
 */
#include "cameras/CameraTargets.h"

namespace sorvane {

void CameraTargets::Describe(Type<CameraTargets>& type) {
  type.Base<Spline>();
  type.Method("SetCutSceneTargetPosition", &CameraTargets::SetCutSceneTargetPosition);
}

Ref<Object> CameraTargets::CutSceneTarget() const { return GetKnot(0); }

void CameraTargets::SetCutSceneTargetPosition(int splineKnotIndex) {
  CutSceneTarget()->SetPosition((*this)[splineKnotIndex]);
}

}  // namespace sorvane
