/*
 * Turns pointer positions into investigatables, for hovering and for pressing. Each update tests
 * the moving mouse while the Investigation scope is active, and a press of the investigate button
 * tests the pointers that have just gone down. Both go through InvestigatableUnder, which looks
 * for circles among the colliders at the pointer's place in the world.
 */
#include "investigation/InvistigableTouch.h"

#include "cameras/AspectRatioEnforcer.h"
#include "cameras/CameraManager.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Queries.h"
#include "input/GameInput.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"

namespace sorvane {
namespace {

/// Circles are made large for fingers and may overlap, so the nearest one counts.
Ref<Investigatable> InvestigatableUnder(const Pointer& pointer) {
  // The picture may be shifted within the window, so its offset is taken off before the camera
  // converts the point.
  const Vec2 point = Find<CameraManager>()->SceneCam->ScreenToWorld(pointer.position -
                                                                    Find<AspectRatioEnforcer>()->RenderTextureOffset);
  Ref<Investigatable> nearest;
  for (const auto& collider : CollidersAt(point)) {
    const auto circle = collider->Get<InvestigatableCircle>();
    // Other colliders may lie under the point too, and a circle without an investigatable has
    // nothing to open.
    if (!circle || !circle->MyInvestigatable) continue;
    if (!nearest || Distance(circle->Position(), point) < Distance(nearest->Position(), point)) {
      nearest = circle->MyInvestigatable;
    }
  }
  return nearest;
}

}  // namespace

void InvistigableTouch::OnEnabled() {
  GameInput::investigatetargetButton.ButtonDown.Subscribe(this, &InvistigableTouch::InvestigatetargetButton_ButtonDown);
}

void InvistigableTouch::OnDisabled() { GameInput::investigatetargetButton.ButtonDown.Unsubscribe(this); }

void InvistigableTouch::OnUpdate() {
  if (InputScopes::ActiveScope() != InputScope::Investigation) return;
  for (const Pointer& pointer : Input::Current().Pointers()) {
    // A resting mouse is passed over, so that it does not take the highlight back on every update
    // after it has been moved by other means.
    if (!pointer.IsMouse() || pointer.delta == Vec2(0)) continue;
    if (const auto hovered = InvestigatableUnder(pointer)) hovered->HoveredOverCircle();
  }
}

void InvistigableTouch::InvestigatetargetButton_ButtonDown(const ActionEvent& event) {
  // A press from a key or gamepad has no position to test.
  if (!event.fromPointer) return;
  for (const Pointer& pointer : Input::Current().Pointers()) {
    if (!pointer.wentDown) continue;
    // The first new pointer that hits something ends the search, so one press opens at most one
    // investigatable.
    if (const auto tapped = InvestigatableUnder(pointer)) return tapped->InvestigatableClicked();
  }
}

}  // namespace sorvane
