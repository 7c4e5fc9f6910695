/*
 * Hands dialogue requests to the DialogStarter on the character's own object, and keeps the
 * sprite's sorting order in step with its height as long as that is not locked.
 */
#include "characters/NpcController.h"

#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"

namespace sorvane {

void NpcController::Describe(Type<NpcController>& type) {
  type.Base<CharacterController>();
  type.Field("npcId", &NpcController::npcId);
  type.Field("color", &NpcController::color);
  type.Field("lockRenderLayer", &NpcController::lockRenderLayer);
}

void NpcController::OnUpdate() {
  if (!lockRenderLayer) Sprite()->sortingOrder = SortingOrderAt(Position().y);
}

void NpcController::SetNextDialog(Dialog nextDialog) { GetDialogStarter()->SetNextDialog(nextDialog); }
void NpcController::LoadAndStartDialog() { GetDialogStarter()->LoadAndStartDialog(); }
AwaitableRoutine NpcController::StartPhoneCall(bool incomingCall) {
  return GetDialogStarter()->StartPhoneCall(incomingCall);
}
Ref<DialogStarter> NpcController::GetDialogStarter() const { return Get<DialogStarter>(); }

// Only x comes from the character, 1.5 units ahead of it; y is the player's own, so reaching the
// spot takes no change of height.
Vec2 NpcController::GetTalkingPosition(const PlayerController& player) const {
  constexpr float kTalkingDistance = 1.5f;
  return {PointAhead(kTalkingDistance, 0).x, player.Position().y};
}

}  // namespace sorvane
