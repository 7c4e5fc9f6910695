// Drives the camera from the buttons of a test scene. A button's name says what it does, and its place among its
// siblings with which target or zoom level.
#pragma once

#include "Game.h"
#include "cameras/ZoomLevel.h"

namespace engine {
class Button;
}

namespace sorvane {

class CameraManager;

class CameraTestScene : public Component {
 public:
  static void Describe(Type<CameraTestScene>& type);

  void OnButtonClick(Button& sender);

 private:
  void OnCreated() override;
  void PlayerPan(int index);
  void Zoom(int index);
  void Follow(int index);
  void PanAndZoom(int index);
  void Pan(int index);
  void LogScheduleLength() const;

  float panDuration = 1;
  float zoomDuration = 1;
  std::array<ZoomLevel, 4> zoomLevels{ZoomLevel::Close, ZoomLevel::Normal, ZoomLevel::Wide, ZoomLevel::Superwide};
  Ref<Object> followTarget;

  Ref<CameraManager> cam_;
};

}  // namespace sorvane
