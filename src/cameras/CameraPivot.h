// The top of the camera rig, and the object that schedules move. Height, sway and shake act on objects below it.
#pragma once

#include "Game.h"

namespace engine {
class Camera;
}

namespace sorvane {

class CameraPivot : public Component {
 public:
  Ref<engine::Camera> Camera;
  bool IsMoving = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Vec2 cameraPositionInLastFrame_;
};

}  // namespace sorvane
