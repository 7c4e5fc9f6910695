/*
 * Asks the camera manager for a linear zoom when an object tagged as the player enters.
 */
#include "cameras/ZoomTrigger.h"

#include "cameras/CameraManager.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kZoomDuration = 2;

}  // namespace

void ZoomTrigger::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  const auto cameraManager = Find<CameraManager>();
  // A running zoom sets the current level near its start, so walking in again meanwhile does not
  // restart it.
  if (cameraManager->CurrentZoomLevel == targetZoomLevel) return;
  cameraManager->ExecuteParallelZoom(targetZoomLevel, InterpolationMode::Lerp, InterpolationConstraint::Duration,
                                     kZoomDuration);
}

}  // namespace sorvane
