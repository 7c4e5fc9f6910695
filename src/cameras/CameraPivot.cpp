/*
 * Finds the camera below the pivot and centres it there, then compares the pivot's position with
 * last frame's to tell whether it moves.
 */
#include "cameras/CameraPivot.h"

#include "engine/graphics/Camera.h"

namespace sorvane {
namespace {

constexpr float kLeastMovement = 0.00001f;

}  // namespace

void CameraPivot::OnCreated() {
  Camera = object.GetInChildren<engine::Camera>();
  Camera->object.SetLocalPosition({0, 0});
}

void CameraPivot::OnUpdate() {
  IsMoving = Distance(std::exchange(cameraPositionInLastFrame_, Position()), Position()) >= kLeastMovement;
}

}  // namespace sorvane
