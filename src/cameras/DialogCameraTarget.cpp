/*
 * Each frame, moves to the mean of the two characters' camera targets; without a partner it stays
 * where it last was.
 */
#include "cameras/DialogCameraTarget.h"

#include "characters/NpcController.h"
#include "characters/PlayerController.h"

namespace sorvane {

void DialogCameraTarget::Describe(Type<DialogCameraTarget>& type) {
  type.Field("playerCameraTarget", &DialogCameraTarget::playerCameraTarget);
}

void DialogCameraTarget::OnUpdate() {
  if (!CurrentDialogPartner) return;
  // Searched for only while the reference is empty.
  if (!playerCameraTarget) playerCameraTarget = Find<PlayerController>()->cameraTarget;
  SetPosition((CurrentDialogPartner->cameraTarget->Position() + playerCameraTarget->Position()) / 2.f);
}

}  // namespace sorvane
