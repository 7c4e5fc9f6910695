/*
 * Works out which groups of on-screen controls are visible from the last input device, the scene's
 * bindings and the active scope. Scope switches and device changes lead to the same routine, which
 * hides every group, then shows those that list the scope and runs their callbacks. The sprint is
 * handled apart from this, with a flag that remembers whether an investigation interrupted it.
 */
#include "input/TouchControlsManager.h"

#include "characters/PlayerInputHandler.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "input/TouchControls.h"
#include "scenes/SceneBindings.h"

namespace sorvane {
namespace {

// A panel with a view stays active and only turns invisible, while one without is deactivated as a
// whole.
void Show(const ControllerGroup& group, bool shown) {
  if (const auto view = group._controllerPanel->Get<TouchControlsGroupView>()) {
    view->DisableUI(shown);
  } else {
    group._controllerPanel->SetActive(shown);
  }
}

}  // namespace

void ControllerGroup::Describe(Type<ControllerGroup>& type) {
  type.Field("name", &ControllerGroup::name);
  type.Field("_controllerPanel", &ControllerGroup::_controllerPanel);
  type.Field("enableScope", &ControllerGroup::enableScope);
  type.Field("callback", &ControllerGroup::callback);
}

void TouchControlsGroupView::Describe(Type<TouchControlsGroupView>& type) {
  type.Field("images", &TouchControlsGroupView::images);
  type.Field("texts", &TouchControlsGroupView::texts);
}

// Alpha is set to exactly 0 or 1, so a translucency given to an image or text in content does not
// survive the first call.
void TouchControlsGroupView::DisableUI(bool value) {
  for (const auto& image : images) {
    image->color.a = value ? 1 : 0;
    image->blocksPointer = value;
  }
  // A control listens for fingers whatever its image says, and would take them from what lies under it.
  if (const auto group = Get<CanvasGroup>()) group->blocksPointer = value;
  for (const auto& text : texts) text->color.a = value ? 1 : 0;
}

void TouchControlsManager::Describe(Type<TouchControlsManager>& type) {
  type.Field("TypeOfController", &TouchControlsManager::TypeOfController);
  type.Field("sprintButton", &TouchControlsManager::sprintButton);
  type.Method("InvestigationScopeCheck", &TouchControlsManager::InvestigationScopeCheck);
}

void TouchControlsManager::OnEnabled() {
  OnVirtualControllerChange.Subscribe(this, &TouchControlsManager::VirtualContrllerChange);
  Input::OnDeviceChanged.Subscribe(this, [this](InputDevice) { VirtualContrllerChange(InputScopes::ActiveScope()); });
  // Neither event reports the state that already holds, so the first layout has to be asked for
  // here.
  VirtualContrllerChange(InputScopes::ActiveScope());
}

void TouchControlsManager::OnDisabled() {
  OnVirtualControllerChange.Unsubscribe(this);
  Input::OnDeviceChanged.Unsubscribe(this);
}

void TouchControlsManager::VirtualContrllerChange(std::optional<InputScope> scope) {
  const auto bindings = Find<SceneBindings>();
  // The epilogue has no player to steer, but it can be paused.
  const bool isPlaying =
      bindings && (bindings->CurrentSceneIsGameScene() || (bindings->pauseController && scope == InputScope::Cutscene));
  const bool wanted = Input::Current().LastDevice() == InputDevice::Touch && isPlaying;
  // Hiding all groups first lets two groups share a panel: it ends up visible if either one fits,
  // whatever their order. With no active scope nothing matches, and all stay hidden.
  for (const ControllerGroup& group : TypeOfController) Show(group, false);
  for (const ControllerGroup& group : TypeOfController) {
    if (!wanted || std::ranges::count(group.enableScope, scope) == 0) continue;
    Show(group, true);
    group.callback();
  }
}

void TouchControlsManager::InvestigationScopeCheck() {
  if (!inputHandler) inputHandler = Find<PlayerInputHandler>();
  if (!inputHandler) return;
  if (InputScopes::ActiveScope() == InputScope::Investigation) {
    // A repeated check in the same investigation finds the sprint already off. A plain assignment
    // would then forget that there was one to resume.
    wasSprinting |= std::exchange(inputHandler->IsSprinting, false);
  } else if (std::exchange(wasSprinting, false)) {
    inputHandler->IsSprinting = true;
  }
}

void TouchControlsManager::OnSceneSwitch() {
  Log::Info("on scene switch");
  wasSprinting = false;
  if (inputHandler) inputHandler->IsSprinting = false;
  if (!sprintButton) return;
  // Switching the button off and on runs its OnDisabled, which drops the latch and releases the
  // action.
  sprintButton->SetEnabled(false);
  sprintButton->SetEnabled(true);
}

}  // namespace sorvane
