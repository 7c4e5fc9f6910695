// An area that zooms the camera to its level when the player walks in.
#pragma once

#include "Game.h"
#include "cameras/ZoomLevel.h"

namespace sorvane {

class ZoomTrigger : public Component {
 public:
  static void Describe(Type<ZoomTrigger>& type) { type.Field("targetZoomLevel", &ZoomTrigger::targetZoomLevel); }

  void OnTriggerEnter(Collider& other) override;

  ZoomLevel targetZoomLevel = ZoomLevel::Normal;
};

}  // namespace sorvane
