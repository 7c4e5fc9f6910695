/*
 * Decides which action maps are on by keeping a sorted stack of scope tokens for each world and
 * applying the definition of the highest. Entering and leaving change the stack, and when the
 * highest scope changes, SwitchToScope takes the old maps away, sets the new ones and tells the
 * listeners. Whoever enters a scope must leave it once, since the same scope may lie on the stack
 * several times. Forcing a scope applies the active definition again even when nothing has
 * changed.
 */
#include "input/InputScopes.h"

#include "input/GameInput.h"
#include "input/TouchControlsManager.h"
#include "utility/Assert.h"

namespace sorvane {

void InputScopeDefinition::EnterScope() const {
  for (const ActionMap map : ActionMaps) ActionMapSwitch::EnableInputMap(map);
  // Stops the events of single buttons where the scope as a whole allows their map; polling them
  // still works.
  for (InputActionButton* button : disabledActions) button->Disable();
}

// Undoes EnterScope. The buttons must be enabled again here, as the next scope disables only those
// on its own list.
void InputScopeDefinition::LeaveScope() const {
  for (InputActionButton* button : disabledActions) button->Enable();
  for (const ActionMap map : ActionMaps) ActionMapSwitch::DisableInputMap(map);
}

const InputScopeDefinition& InputScopes::GetScopeClass(InputScope scope) {
  using enum ActionMap;
  static const std::vector<InputScopeDefinition> kDefinitions = {
      {InputScope::Player,
       {PlayerActions, SprintAction, InteractAction, CellToggleActions, InvestigationToggleActions, PauseToggleActions,
        HighlightToggleActions, NumberpadToggleActions, DebugActions}},
      {InputScope::Investigation,
       {PlayerActions, InvestigationToggleActions, InvestigationActions, PauseToggleActions, HighlightToggleActions,
        DebugActions},
       {&GameInput::sprintButton, &GameInput::interactButton}},
      {InputScope::Sitting,
       {PlayerActions, InteractAction, SprintAction, CellToggleActions, PauseToggleActions, NumberpadToggleActions,
        DebugActions}},
      {InputScope::Cell, {CellActions, CellToggleActions, UIActions, DebugActions}, {&GameInput::interactButton}},
      {InputScope::RingingCell,
       {PlayerActions, SprintAction, PauseToggleActions, HighlightToggleActions, DebugActions}},
      {InputScope::UiOnly, {UIActions, PauseToggleActions, NumbersActions, NumberpadToggleActions, DebugActions}},
      {InputScope::Cutscene, {PauseToggleActions, HighlightToggleActions, DebugActions}},
      {InputScope::Dialog, {DialogActions, PauseToggleActions, UIActions, HighlightToggleActions, DebugActions}},
      {InputScope::Tutorial, {TutorialActions, PauseToggleActions, DebugActions}},
      {InputScope::Pause, {UIActions, PauseToggleActions, DebugActions}},
      {InputScope::ErrorMsg, {UIActions, DebugActions}},
      {InputScope::Disabled, {}},
      {InputScope::XBOXPopup, {XBOXPopupActions}},
  };
  // The scope's number is the index, so the list must follow the order of the enumerators. A scope
  // added at the end of the enum without a definition makes at() throw.
  return kDefinitions.at(static_cast<std::size_t>(scope));
}

std::optional<InputScope> InputScopes::ActiveScope() {
  const auto& stack = PerWorld<InputScopes>().scopeStack;
  // The stack is sorted in ascending order, so the last token is the highest.
  return stack.empty() ? std::nullopt : std::optional(stack.back());
}

InputState InputScopes::CurrentPlayerState() {
  const auto scope = ActiveScope();
  const bool mayMove =
      scope == InputScope::Player || scope == InputScope::Investigation || scope == InputScope::RingingCell;
  return mayMove ? InputState::Normal : InputState::Immobile;
}

// Answers from the active scope's definition, not from the button's present state: the map must be
// listed and the button must not be among the disabled ones. With an empty stack nothing is
// allowed.
bool InputScopes::Allows(ActionMap map, const InputActionButton& button) {
  const auto scope = ActiveScope();
  if (!scope) return false;
  const InputScopeDefinition& definition = GetScopeClass(*scope);
  return std::ranges::count(definition.ActionMaps, map) > 0 &&
         std::ranges::count(definition.disabledActions, &button) == 0;
}

std::vector<InputScope> InputScopes::StackContents() {
  const auto& stack = PerWorld<InputScopes>().scopeStack;
  // Highest scope first, the reverse of how the stack is stored.
  return {stack.rbegin(), stack.rend()};
}

void InputScopes::EnterScope(InputScope scope) {
  const auto previous = ActiveScope();
  auto& stack = PerWorld<InputScopes>().scopeStack;
  // Sorted by rank and not by time: entering Cell on {Player, Dialog} gives {Player, Cell,
  // Dialog}. Dialog stays active, so no switch follows, and Cell takes over once Dialog is left.
  stack.insert(std::ranges::upper_bound(stack, scope), scope);
  if (ActiveScope() != previous) SwitchToScope(previous, true);
}

void InputScopes::LeaveScope(InputScope scope) {
  auto& stack = PerWorld<InputScopes>().scopeStack;
  const auto token = std::ranges::find(stack, scope);
  if (token == stack.end()) {
    // A switch of scenes takes all tokens away, while their owners run on until the picture has faded.
    if (ActiveScope() == InputScope::Disabled) return;
    return Log::Error("<b>LeaveInputScope({0}) was called, but the scope {0} is not active</b>", scope);
  }
  const auto previous = ActiveScope();
  // Takes away one token only. From {Player, UiOnly, UiOnly} the first leave keeps UiOnly active
  // and the second returns to Player.
  stack.erase(token);
  if (ActiveScope() != previous) SwitchToScope(previous, false);
}

void InputScopes::ForceEnterInputScope(InputScope scope) {
  const auto previous = ActiveScope();
  auto& stack = PerWorld<InputScopes>().scopeStack;
  // Adds no second token for a scope that is already there, so a forced entry needs no extra leave
  // in that case. A higher scope on the stack stays active all the same.
  if (!std::ranges::binary_search(stack, scope)) stack.insert(std::ranges::upper_bound(stack, scope), scope);
  // Runs even if the active scope is the same as before; Rescope relies on this.
  SwitchToScope(previous, true);
}

void InputScopes::Rescope() {
  if (const auto scope = ActiveScope()) ForceEnterInputScope(*scope);
}

// Tokens go one at a time from the top, so listeners hear of the scopes in between, and last of
// the empty stack, before the new scope is entered.
void InputScopes::ResetStackAndEnterInputScope(InputScope scope) {
  while (const auto highest = ActiveScope()) LeaveScope(*highest);
  EnterScope(scope);
}

void InputScopes::SetActive(bool active) {
  const auto disabledTokens = [] {
    return std::ranges::count(PerWorld<InputScopes>().scopeStack, InputScope::Disabled);
  };
  // The count is checked first, so repeated calls with the same value change nothing and one
  // activation undoes any number of deactivations. Disabled outranks all scopes but XBOXPopup,
  // which stays active above it.
  if (active && disabledTokens() > 0) LeaveScope(InputScope::Disabled);
  if (!active && disabledTokens() == 0) EnterScope(InputScope::Disabled);
  Assert(disabledTokens() <= 1,
         "After the execution of this method I expect no more than one Disabled token on the input scope stack");
}

void InputScopes::SwitchToScope(std::optional<InputScope> previous, bool newScopeAddedToStack) {
  const auto next = ActiveScope();
  // Leaving comes before entering because scopes share maps. From Player to Pause both list
  // PauseToggleActions; the other way round, leaving Player would switch off what Pause had just
  // switched on.
  if (previous) GetScopeClass(*previous).LeaveScope();
  if (next) GetScopeClass(*next).EnterScope();
  OnInputScopeChanged(previous, next, newScopeAddedToStack);
  // A listener may have changed the stack again.
  if (const auto scope = ActiveScope()) TouchControlsManager::OnVirtualControllerChange(*scope);
}

}  // namespace sorvane
