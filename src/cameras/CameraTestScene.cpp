/*
 * Turns clicks on the test scene's buttons into camera schedules. On creation it subscribes to the
 * buttons it finds; a click is then sorted by the object's name, and the sibling index is passed
 * on to choose the target, zoom level or variant. Every schedule is built in one chain and begins
 * with BeginSchedule, so a new click cuts off the schedule of the previous one.
 */
#include "cameras/CameraTestScene.h"

#include "cameras/CameraManager.h"
#include "characters/Cast.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sorvane {

void CameraTestScene::Describe(Type<CameraTestScene>& type) {
  type.Field("panDuration", &CameraTestScene::panDuration);
  type.Field("zoomDuration", &CameraTestScene::zoomDuration);
  type.Field("zoomLevels", &CameraTestScene::zoomLevels);
  type.Field("followTarget", &CameraTestScene::followTarget);
}

void CameraTestScene::OnCreated() {
  cam_ = Find<CameraManager>();
  for (const auto& button : FindAll<Button>()) {
    // The label repeats the object's name, so the text on a button is also what decides its
    // action.
    if (const auto label = button->object.GetInChildren<Text>()) label->text = button->object.Name();
    button->OnClick.Subscribe(this, [this, button] { OnButtonClick(*button); });
  }
}

void CameraTestScene::OnButtonClick(Button& sender) {
  const std::string& name = sender.object.Name();
  const int index = sender.object.SiblingIndex();
  const auto contains = [&](std::string_view part) { return name.find(part) != std::string::npos; };
  // The order of these tests matters. "Pan+Follow" also contains a plus and starts with "Pan", so
  // it must come before both of those tests, and the plus must be tested before the bare "Pan".
  // Matching is case-sensitive, and a name that fits nothing is ignored.
  if (std::ranges::any_of(std::array{"AI", "RI", "AOT", "ROT"}, contains)) {
    PlayerPan(index);
  } else if (name.starts_with("Zoom")) {
    Zoom(index);
  } else if (name.starts_with("Pan+Follow")) {
    Follow(index);
  } else if (contains("+")) {
    PanAndZoom(index);
  } else if (name.starts_with("Pan")) {
    Pan(index);
  }
}

void CameraTestScene::PlayerPan(int index) {
  Log::Info("PlayerPan: {}", index);
  // Other indexes are logged and leave the camera as it is.
  if (index == 0 || index == 4) {
    cam_->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Close, 2)
        .AndSimultaneously()
        .PanSmoothWithDuration(Cast::Dize()->cameraTarget, 2)
        .AndAfterwards()
        .FollowPlayer(true)
        .Execute();
  } else if (index == 2 || index == 6) {
    // The 0 is a camera target index, not a coordinate. No follow comes after it, so the camera
    // stays there.
    cam_->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Normal, 2)
        .AndSimultaneously()
        .PanSmoothWithDuration(0, 2)
        .Execute();
  }
}

// The index must lie from 0 to 3, the range of zoomLevels; at() throws beyond it.
void CameraTestScene::Zoom(int index) {
  Log::Info("Zoom {}", index);
  cam_->BeginSchedule().ZoomLinearWithDuration(zoomLevels.at(index), zoomDuration).Execute();
  LogScheduleLength();
}

// Index 0 starts its follow once the 2 s pan has ended, whereas 1 and 2 start pan and follow
// together.
void CameraTestScene::Follow(int index) {
  if (index == 0) {
    cam_->BeginSchedule().PanLinearWithDuration(followTarget, 2).AndAfterwards().FollowTarget(followTarget).Execute();
  } else if (index == 1) {
    cam_->BeginSchedule()
        .PanLinearWithDuration(Cast::Dize()->object, 3)
        .AndSimultaneously()
        .FollowPlayer(true)
        .Execute();
  } else if (index == 2) {
    cam_->BeginSchedule()
        .PanLinearWithDuration(Cast::Yun()->object, 1)
        .AndSimultaneously()
        .FollowNpc(Cast::Yun())
        .Execute();
  }
}

// One index picks both goals: 2 pans to camera target 2 while zooming to Wide. If the durations
// differ, each part ends in its own time.
void CameraTestScene::PanAndZoom(int index) {
  Log::Info("Pan and zoom {}", index);
  cam_->BeginSchedule()
      .PanLinearWithDuration(index, panDuration)
      .AndSimultaneously()
      .ZoomLinearWithDuration(zoomLevels.at(index), zoomDuration)
      .Execute();
  LogScheduleLength();
}

void CameraTestScene::Pan(int index) {
  Log::Info("Pan {}", index);
  cam_->BeginSchedule().PanLinearWithDuration(index, panDuration).Execute();
  LogScheduleLength();
}

void CameraTestScene::LogScheduleLength() const { Log::Info("{}", cam_->ScheduleLength()); }

}  // namespace sorvane
