/*
 * Refits a viewport, an orthographic size and a box collider to the current screen or camera
 * values, checked on every update.
 */
#include "cameras/CameraFit.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Shapes.h"

namespace sorvane {
namespace {

constexpr float kViewMargin = 1;

}  // namespace

void SixteenToNineCam::UpdateCrop() {
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  const float target = targetAspect.x / targetAspect.y;
  // A 4:3 screen with a 16:9 target gives a width of min(1.33, 1) and a height of 0.75, so the
  // bars lie above and below.
  Get<Camera>()->viewport = Rect::Around({0.5f, 0.5f}, glm::min(Vec2(target / screen, screen / target), 1.f));
}

void GetMainCamParams::Describe(Type<GetMainCamParams>& type) { type.Field("MainCam", &GetMainCamParams::MainCam); }

void GetMainCamParams::OnUpdate() { Get<Camera>()->orthographicSize = MainCam->orthographicSize; }

void ViewTrigger::OnUpdate() {
  const float size = Get<Camera>()->orthographicSize;
  // Stores the new size and compares the old one, so the collider is touched only after a change.
  if (std::exchange(fittedTo_, size) == size) return;
  // The orthographic size is half the view's height: at 5 the box is 10 + 2 units high.
  Get<BoxCollider>()->SetSize(Vec2(kNativeResolution) * (2 * size / kNativeResolution.y) + 2 * kViewMargin);
}

}  // namespace sorvane
