#include "ui/PromptIcon.h"

#include "characters/PlayerController.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"

namespace sorvane {
namespace {

constexpr Vec2 kAbovePlayer{0, 1.3f};

}  // namespace

void PromptIcon::OnEnabled() {
  GameInput::interactButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { DestroyPromptIcon(); });
}

void PromptIcon::OnDisabled() { GameInput::interactButton.ButtonDown.Unsubscribe(this); }

void PromptIcon::ChangePromptIcon(std::string strNewPromptIconName) {
  DestroyPromptIcon();
  strPromptIconName = std::move(strNewPromptIconName);
}

void PromptIcon::DestroyPromptIcon() {
  if (goPromptIcon) goPromptIcon->DestroyNow();
}

void PromptIcon::OnLateUpdate() {
  // Only while the interact button would do what it promises.
  BVisible = !BOnGoingInteraction && InputScopes::CurrentPlayerState() == InputState::Normal &&
             InputScopes::Allows(ActionMap::InteractAction, GameInput::interactButton) &&
             Get<PlayerController>()->CurrentInteractable();
  if (!BVisible) return DestroyPromptIcon();
  if (!goPromptIcon) goPromptIcon = Instantiate(strPromptIconName);
  if (goPromptIcon) goPromptIcon->SetPosition(Position() + kAbovePlayer);
}

}  // namespace sorvane
