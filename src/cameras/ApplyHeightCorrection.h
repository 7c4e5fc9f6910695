// Lifts the view with the zoom level, so that the ground stays low in the picture.
#pragma once

#include "Game.h"
#include "cameras/ZoomLevel.h"

namespace sorvane {

class CameraManager;
class IParallelCamTask;

class ApplyHeightCorrection : public Component {
 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnZoomStarted(IParallelCamTask& task);
  void OnSkippedToZoomLevel(ZoomLevel newZoomLevel) { SetHeight(CameraHeight(newZoomLevel)); }
  void SetHeight(float height) { object.SetLocalPosition({object.LocalPosition().x, height}); }

  Ref<CameraManager> cameraManager_;
  /// In world units a second; each zoom sets it so that the lift arrives with it.
  float speed_ = 2;
};

}  // namespace sorvane
