/*
 * Decides when the number pad may be used and switches it between open and closed. Allowing it
 * hooks up the toggle button and shows the button on the heads-up display; both of these, the
 * cancel button and the pad's own confirmation lead to showAndHideNumberPad. Open and Close are
 * counterparts: the input scope, the cancel subscription and the display's state set by one are
 * undone by the other.
 */
#include "investigation/NumberPadManager.h"

#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "ui/FocusManager.h"
#include "ui/HUDUIManager.h"

namespace sorvane {
namespace {

// The display is found even while it is hidden, so its button can be set at that time too.
Ref<HUDUIManager> Hud() { return Find<HUDUIManager>(Search::IncludeInactive); }

}  // namespace

void NumberPadManager::Describe(Type<NumberPadManager>& type) {
  type.Field("numberPad", &NumberPadManager::numberPad);
  type.Field("canvasComponent", &NumberPadManager::canvasComponent);
  type.Field("numberPadOpened", &NumberPadManager::numberPadOpened);
  type.Field("numberPadClosed", &NumberPadManager::numberPadClosed);
  type.Method("showAndHideNumberPad", &NumberPadManager::showAndHideNumberPad);
  type.Method("ShowAndHideNumberPadFromHUD", &NumberPadManager::ShowAndHideNumberPadFromHUD);
}

void NumberPadManager::AllowNumberPad() {
  // A repeated call ends here, so the toggle is subscribed once and an open pad is not shut by
  // being allowed again.
  if (std::exchange(bNumberPadAllowed, true)) return;
  GameInput::togglenumberpadButton.ButtonDown.Subscribe(this, &NumberPadManager::OnNumberPadInputActionTriggered);
  // Hidden before the parent object is activated, so that the pad does not come up open.
  numberPad->SetActive(false);
  canvasComponent->SetEnabled(true);
  object.SetActive(true);
  Hud()->AllowNumberPadButton(true);
}

void NumberPadManager::DisallowNumberPad() {
  if (!std::exchange(bNumberPadAllowed, false)) return;
  // Has to close properly rather than just hide, or the UiOnly scope would stay entered and the
  // player could not move.
  if (IsNumberPadOpen()) Close();
  GameInput::togglenumberpadButton.ButtonDown.Unsubscribe(this);
  Hud()->AllowNumberPadButton(false);
  // The object stays active, so that the sounds of the last key play out.
  canvasComponent->SetEnabled(false);
  Find<FocusManager>()->ResetLastSelected("numberpad");
}

// Closing has no condition, while opening needs both permission and the Player scope. During a
// conversation, for example, a press does nothing unless the pad is already open.
void NumberPadManager::showAndHideNumberPad() {
  if (IsNumberPadOpen()) {
    Close();
  } else if (bNumberPadAllowed && InputScopes::ActiveScope() == InputScope::Player) {
    Open();
  }
}

void NumberPadManager::ShowAndHideNumberPadFromHUD() {
  // A press that works the gamepad's own toggle has been counted there.
  if (!GameInput::togglenumberpadButton.IsActive()) showAndHideNumberPad();
}

void NumberPadManager::Open() {
  // Cancel is listened to only while the pad is open, since the shared handler toggles and would
  // otherwise open it.
  GameInput::cancelButton.ButtonDown.Subscribe(this, &NumberPadManager::OnNumberPadInputActionTriggered);
  numberPad->SetActive(true);
  Find<PlayerController>(Search::IncludeInactive)->Stop();
  InputScopes::EnterScope(InputScope::UiOnly);
  Hud()->ToggleNumberPadActive(true);
  numberPadOpened->Play();
}

// Call only while the pad is open: it leaves a scope that Open has entered.
void NumberPadManager::Close() {
  GameInput::cancelButton.ButtonDown.Unsubscribe(this);
  numberPad->SetActive(false);
  InputScopes::LeaveScope(InputScope::UiOnly);
  Find<FocusManager>()->ResetLastSelected("numberpad");
  Hud()->ToggleNumberPadActive(false);
  numberPadClosed->Play();
}

}  // namespace sorvane
