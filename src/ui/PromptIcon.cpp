#include "ui/PromptIcon.h"

#include "characters/PlayerController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

constexpr Vec2 kAbovePlayer{0, 1.3f};

/// The id of what a label of a prompt says; none without one.
std::string_view Says(const Ref<Text>& label) {
  const auto text = label ? label->Get<LocalizedUiText>() : nullptr;
  return text ? std::string_view(text->StrRefId()) : std::string_view();
}

/// Whether another prompt in the world shows now, or is coming into sight, with what the icon would say: its key (and
/// its words, if it has any). A hint about a thing says it of that thing only, `within` being the thing in reach.
bool ShownElsewhere(const Object& icon, const Object* within) {
  const auto own = icon.Get<PromptWords>();
  const std::string_view key = own ? Says(own->key) : std::string_view();
  if (key.empty()) return false;
  const std::string_view words = Says(own->action);
  return std::ranges::any_of(FindAll<PromptWords>(), [&](const Ref<PromptWords>& other) {
    if (other == own) return false;
    const auto canvas = other->Get<Canvas>();
    if (!canvas || canvas->space != CanvasSpace::World || !canvas->IsActiveAndEnabled()) return false;
    const auto& label = other->key;
    if (!label || !label->IsActiveAndEnabled() || label->color.a <= 0 || Says(label) != key) return false;
    if (!words.empty() && Says(other->action) != words) return false;
    const Object* thing = other->hint ? other->hint->Target().Get() : nullptr;
    return !thing || (within && (within->IsWithin(*thing) || thing->IsWithin(*within)));
  });
}

}  // namespace

void PromptWords::Describe(Type<PromptWords>& type) {
  type.Field("key", &PromptWords::key);
  type.Field("action", &PromptWords::action);
  type.Field("hint", &PromptWords::hint);
}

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
  if (!goPromptIcon) return;
  goPromptIcon->SetPosition(Position() + kAbovePlayer);
  // A hint in the world that says it already is enough: the same prompt is not shown twice at once.
  goPromptIcon->SetActive(!ShownElsewhere(*goPromptIcon, Get<PlayerController>()->CurrentInteractable().Get()));
}

}  // namespace sorvane
