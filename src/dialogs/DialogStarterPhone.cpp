// Dialogues over the communicator. The caller is a character of the scene, hidden and carried along by the player.
#include "audio/AudioManager.h"
#include "characters/PlayerController.h"
#include "communicator/CellIcon.h"
#include "dialogs/DialogStarter.h"
#include "engine/physics/Collider.h"
#include "input/InputScopes.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

void ShowRinging() {
  if (const auto icon = Find<CellIcon>()) icon->QueueAnimation("ringing");
}

// Adds the marker that PhoneCall removes at the end. Both kinds of call come through here once,
// which keeps the two in balance.
void TakeControlOf(PlayerController& player) {
  InputScopes::AddCutsceneMarker();
  if (player.GetPosture() == Posture::Upright) player.Stop();
}

}  // namespace

AwaitableRoutine DialogStarter::StartPhoneCall(bool incomingCall) {
  return AwaitableRoutine::Start(this, PhoneCall(incomingCall));
}

// Hides the caller, lets the phone ring or dial, then plays the dialogue and waits for it before
// the communicator is put away.
Routine DialogStarter::PhoneCall(bool incomingCall) {
  if (const auto renderer = Get<SpriteRenderer>()) renderer->SetEnabled(false);
  if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  co_await (incomingCall ? IncomingCall() : OutgoingCall());

  // The caller is moved to the player before being attached, so that it travels along from the
  // player's own position.
  SetPosition(player->Position());
  LoadAndStartDialog(true);
  object.SetParent(&player->object);
  co_await WaitForDialog(Ref<DialogStarter>(this));

  co_await DispatchSceneEvent("dize-close-cell");
  object.SetParent(nullptr);
  // A call that ends its scene has lost its marker to the switch.
  if (const auto handler = SceneHandler::Instance(); handler && handler->IsSwitching()) co_return;
  InputScopes::RemoveCutsceneMarker();
}

// Rings at the start and again after 1.5 seconds; the player reaches for the communicator at 2.5.
// The RingingCell scope covers only the first 0.75 seconds and is left before the cutscene marker
// is added.
Routine DialogStarter::IncomingCall() {
  const Ref<AudioManager> audio = Find<AudioManager>();
  InputScopes::EnterScope(InputScope::RingingCell);
  ShowRinging();
  audio->PlaySfx(audio->Sfx().ac_sfx_cell_ring);
  co_await Seconds(0.75);

  InputScopes::LeaveScope(InputScope::RingingCell);
  TakeControlOf(*player);
  co_await Seconds(0.75);
  audio->PlaySfx(audio->Sfx().ac_sfx_cell_ring);
  co_await Seconds(1);
  co_await player->TakeOutCell();
}

Routine DialogStarter::OutgoingCall() {
  const Ref<AudioManager> audio = Find<AudioManager>();
  TakeControlOf(*player);
  co_await player->TakeOutCell();

  ShowRinging();
  audio->PlaySfx(audio->Sfx().ac_sfx_cell_dial);
  co_await Seconds(1.5);
  audio->PlaySfx(audio->Sfx().ac_sfx_cell_dial);
  co_await Seconds(1);
}

}  // namespace sorvane
