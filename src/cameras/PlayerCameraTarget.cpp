/*
 * Puts the point at its lead from the parent on every update, then pulls it back to the section's
 * border if it went past. Without a section manager the lead stands as it is.
 */
#include "cameras/PlayerCameraTarget.h"

#include "scenes/LevelSectionManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {

void PlayerCameraTarget::OnCreated() { levelSectionManager_ = Find<LevelSectionManager>(); }

void PlayerCameraTarget::OnUpdate() {
  // Starting afresh from the lead drops the last frame's correction, so the point leaves the
  // border as soon as the player turns back.
  object.SetLocalPosition({NominalLead, object.LocalPosition().y});
  if (IgnoreSectionBorders || !levelSectionManager_ || TestingVariables::Current().bDisableSections) return;
  const Vec2 position = Position();
  // Not std::clamp: the borders cross in a section narrower than the view.
  if (position.x < levelSectionManager_->LeftCameraBorder) {
    SetPosition({levelSectionManager_->LeftCameraBorder, position.y});
  } else if (position.x > levelSectionManager_->RightCameraBorder) {
    SetPosition({levelSectionManager_->RightCameraBorder, position.y});
  }
}

}  // namespace sorvane
