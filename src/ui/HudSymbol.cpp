/*
 * Follows the stack of input scopes and starts a fade when a cutscene or dialogue begins or the
 * last of them ends. Each late update then copies the image's alpha to the CanvasGroup.
 */
#include "ui/HudSymbol.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "input/InputScopes.h"
#include "ui/HUDUIManager.h"

namespace sorvane {
namespace {

constexpr float kUnavailableAlpha = 0.2f;

}  // namespace

void HudSymbol::OnCreated() {
  hudUiManager = Find<HUDUIManager>(Search::IncludeInactive);
  IsHidden = imageToFade->color.a <= 0;
  InputScopes::OnInputScopeChanged.Subscribe(this, [this](auto, auto, bool) { OnInputScopeChanged(); });
}

void HudSymbol::OnInputScopeChanged() {
  if (!hudUiManager || !hudUiManager->object.IsActive()) return;
  const bool held = std::ranges::any_of(InputScopes::StackContents(), [](InputScope scope) {
    return scope == InputScope::Cutscene || scope == InputScope::Dialog;
  });
  // Stores the new state and compares the old one, so a dialogue opened within a cutscene starts
  // no second fade.
  if (std::exchange(IsHidden, held) == held) return;
  held ? HideAndDisable() : EnableAndShow();
}

void HudSymbol::OnLateUpdate() {
  // What lies on the symbol, its key and its button, goes with it.
  if (const auto group = Get<CanvasGroup>()) {
    const auto button = Get<Button>();
    // Halfway through a fade, a blocked button gives 0.5 * 0.2 = 0.1.
    group->alpha = imageToFade->color.a * (!button || button->interactable ? 1 : kUnavailableAlpha);
    group->blocksPointer = !IsHidden;
  }
}

}  // namespace sorvane
