/*
 * Runs investigation mode from the stack of input scopes. The toggle only asks to enter or leave
 * the Investigation scope; the scope event then switches the mode itself, so a scope change from
 * elsewhere has the same effect. While the mode is on, investigatables add themselves to a list
 * that is ordered from left to right. The highlighted one is the target that the investigate
 * action opens, and the switch actions move that highlight along the list.
 */
#include "investigation/InvestigationController.h"

#include "audio/AudioManager.h"
#include "audio/MixerControls.h"
#include "characters/PlayerController.h"
#include "input/GameInput.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationRange.h"
#include "ui/HUDUIManager.h"

namespace sorvane {
namespace {

constexpr float kSecondsBetweenToggles = 0.3f;
constexpr float kAxisThreshold = 0.5f;

// Finds the display even while it is inactive. Callers use the result without a test, so one has
// to exist.
Ref<HUDUIManager> Hud() { return Find<HUDUIManager>(Search::IncludeInactive); }

/// These scopes lie over investigation mode without ending it.
bool IsOverlay(std::optional<InputScope> scope) {
  using enum InputScope;
  // An empty scope equals none of these, so a stack that runs empty ends the mode.
  return scope == UiOnly || scope == Tutorial || scope == Pause || scope == Disabled;
}

}  // namespace

void InvestigationController::Describe(Type<InvestigationController>& type) {
  type.Field("acInvModeStart", &InvestigationController::acInvModeStart);
  type.Field("acInvModeEnd", &InvestigationController::acInvModeEnd);
  type.Field("acSwitchSound", &InvestigationController::acSwitchSound);
  type.Field("rangeTemplate", &InvestigationController::rangeTemplate);
}

void InvestigationController::OnEnabled() {
  Log::Info("print enabled Circle");
  // Each subscription is tied to this object, which is how OnDisabled can remove the lambdas as
  // well.
  InputScopes::OnInputScopeChanged.Subscribe(this, &InvestigationController::OnInputScopeChanged);
  GameInput::toggleinvestigationButton.ButtonDown.Subscribe(this, &InvestigationController::OnToggleInvestigationMode);
  GameInput::investigatetargetButton.ButtonDown.Subscribe(this, &InvestigationController::OnInvestigateTarget);
  GameInput::switchtonexttargetButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { SwitchTarget(1); });
  GameInput::switchtoprevioustargetButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { SwitchTarget(-1); });
}

void InvestigationController::OnDisabled() {
  Log::Info("TargetButton down");
  InputScopes::OnInputScopeChanged.Unsubscribe(this);
  for (InputActionButton* button : {&GameInput::toggleinvestigationButton, &GameInput::investigatetargetButton,
                                    &GameInput::switchtonexttargetButton, &GameInput::switchtoprevioustargetButton}) {
    button->ButtonDown.Unsubscribe(this);
  }
}

void InvestigationController::SetPreventInvestigationMode(bool active) {
  // This blocks only the way in. A mode that is already on keeps running and can still be toggled
  // off.
  PreventInvestigationMode = active;
  Hud()->AllowInvestigationModeButton(!active);
}

void InvestigationController::OnToggleInvestigationMode(const ActionEvent& /*event*/) {
  // After a toggle at 10.0 seconds, presses are ignored until 10.3 has passed. Refused presses
  // return early and don't extend the wait.
  if (Time::Now() <= fLastInvestigationModeToggleTime + kSecondsBetweenToggles) return;
  if (IsInvestigationModeActive) {
    // Under an overlay such as Pause the mode is still on, but its scope is not the active one,
    // and the toggle must not pull the token out from beneath.
    if (InputScopes::ActiveScope() != InputScope::Investigation) return;
    LeaveInvestigationScope();
  } else {
    // The heads-up display's button can be tapped under any scope. A token entered beneath a higher one would
    // switch the mode on later, once for every tap.
    if (PreventInvestigationMode || InputScopes::ActiveScope() > InputScope::Investigation) return;
    EnterInvestigationScope();
  }
  fLastInvestigationModeToggleTime = Time::Now();
}

void InvestigationController::OnInputScopeChanged(std::optional<InputScope> oldScope,
                                                  std::optional<InputScope> newScope, bool /*added*/) {
  using enum InputScope;
  // On the way back from an overlay the mode is still on, so this test keeps it from starting a
  // second time with another range.
  if (!IsInvestigationModeActive && newScope == Investigation) {
    ActivateInvestigationMode0();
  } else if ((newScope == Cutscene || newScope == Dialog) &&
             std::ranges::count(InputScopes::StackContents(), Investigation) > 0) {
    DeactivateInvestigationMode0();
    // The token has to go as well. Otherwise the end of the cutscene or dialogue would bring
    // Investigation back to the top and switch the mode on again. The flag is already off by then,
    // so a scope event raised from here doesn't end the mode twice.
    LeaveInvestigationScope();
  } else if (IsInvestigationModeActive && oldScope == Investigation && newScope != Investigation &&
             !IsOverlay(newScope)) {
    // Going from Investigation to Pause keeps the mode, while falling back to a scope that is
    // neither an overlay nor Investigation ends it here.
    DeactivateInvestigationMode0();
  }
}

void InvestigationController::ActivateInvestigationMode0() {
  IsInvestigationModeActive = true;
  const auto player = Find<PlayerController>(Search::IncludeInactive);
  Find<AudioManager>()->PlaySfxOn(acInvModeEnd, *player);
  for (const auto& effect : object.GetAll<AudioMixerFXController>()) effect->SetExposedParamFloat();
  player->SetInvestigationModeBool(true);
  goInvestigationRange = Instantiate(rangeTemplate);
  Hud()->ToggleInvestigationModeActive(true);
}

void InvestigationController::DeactivateInvestigationMode0() {
  IsInvestigationModeActive = false;
  const auto player = Find<PlayerController>(Search::IncludeInactive);
  Find<AudioManager>()->PlaySfxOn(acInvModeStart, *player);
  for (const auto& effect : object.GetAll<AudioMixerFXController>()) effect->ClearExposedParam();
  player->SetInvestigationModeBool(false);
  CloseAllOpenInvestigatables();
  Hud()->ToggleInvestigationModeActive(false);
  // The range is told to shut down rather than destroyed here, so it can still be closing when the
  // next one opens.
  if (goInvestigationRange) goInvestigationRange->Get<InvestigationRange>()->ShutDown();
}

void InvestigationController::OnInvestigateTarget(const ActionEvent& event) {
  if (event.fromPointer) return;  // InvistigableTouch opens what the pointer is on.
  // The highlight doubles as the selection. If nothing is highlighted, the press does nothing.
  const auto target = std::ranges::find_if(liAvailableInvestigatables, &Investigatable::GetHighlightStatus);
  if (target != liAvailableInvestigatables.end()) (*target)->InvestigatableClicked();
}

void InvestigationController::AddAvailableInvestigatable(Investigatable& investigatable) {
  auto& available = liAvailableInvestigatables;
  const auto toTheRight = [&](const auto& other) { return other->Position().x > investigatable.Position().x; };
  // Inserts before the first one further right. With others at 1, 4 and 7, a newcomer at 5 goes
  // before 7, and one at 4 goes after its equal. The order is set on entry and not renewed if
  // something moves.
  available.emplace(std::ranges::find_if(available, toTheRight), investigatable);
  // The first to arrive is highlighted, so there is a target without any switching. Later ones
  // leave the selection alone.
  if (available.size() == 1) investigatable.SetHighlightStatus(true);
}

void InvestigationController::RemoveAvailableInvestigatable(Investigatable& investigatable) {
  auto& available = liAvailableInvestigatables;
  // If the one that leaves wasn't selected, the selection stays. Otherwise it passes to the
  // leftmost of those that remain, which is why the erase comes first.
  if (std::erase(available, &investigatable) == 0 || !investigatable.GetHighlightStatus()) return;
  investigatable.SetHighlightStatus(false);
  if (!available.empty()) available.front()->SetHighlightStatus(true);
}

void InvestigationController::CloseAllOpenInvestigatables() {
  // The list is emptied before the panels close, so the loop runs over its own copy. Entries whose
  // object no longer exists are skipped.
  for (const auto& open : std::exchange(OpenInvestigatables, {})) {
    if (open) open->CloseInfoPanel();
  }
}

void InvestigationController::UnHighlightAllInvestigatables() {
  for (const auto& available : liAvailableInvestigatables) available->SetHighlightStatus(false);
}

void InvestigationController::SwitchTarget(int deltaIndex) {
  const auto& available = liAvailableInvestigatables;
  const int count = static_cast<int>(available.size());
  if (count == 0) return;
  // With nothing highlighted the step counts from index 0, and no sound plays.
  int current = 0;
  for (int i = 0; i < count; ++i) {
    if (!available[i]->GetHighlightStatus()) continue;
    current = i;
    available[i]->SetHighlightStatus(false);
    Find<AudioManager>()->PlaySfxOn(acSwitchSound, *available[i]);
  }
  // Adding the count keeps the remainder from going negative. With three targets, a step of 1 from
  // index 2 gives 4 % 3... that is (2 + 1 + 3) % 3 = 0, and a step of -1 from index 0 gives 2. A
  // lone target gets its highlight back.
  const int next = (current + deltaIndex + count) % count;
  Log::Info("Moving investigatable selection index from {} to {}; count == {}", current, next, count);
  available.at(next)->SetHighlightStatus(true);
}

void InvestigationController::OnSwitchTarget(const ActionEvent& event) {
  if (std::abs(event.value) > kAxisThreshold) SwitchTarget(event.value > 0 ? 1 : -1);
}

}  // namespace sorvane
