// The world's stack of input scopes, which decides the actions that work. Whatever takes over the input for a while
// enters one token when it starts and leaves that token when it ends.
#pragma once

#include "Game.h"
#include "input/ActionMap.h"
#include "input/InputScope.h"

namespace sorvane {

class InputActionButton;

struct InputScopeDefinition {
  InputScope scope;
  std::vector<ActionMap> ActionMaps;
  /// Their events are off while the scope is active.
  std::vector<InputActionButton*> disabledActions;

  void EnterScope() const;
  void LeaveScope() const;
};

class InputScopes {
 public:
  /// The old scope, the new one, and whether the change came from entering a scope rather than leaving one.
  using ScopeChanged = Event<std::optional<InputScope>, std::optional<InputScope>, bool>;
  static inline ScopeChanged OnInputScopeChanged;

  static std::optional<InputScope> ActiveScope();
  static InputState CurrentPlayerState();
  /// Whether the active scope lets the button act, through that map.
  static bool Allows(ActionMap map, const InputActionButton& button);
  /// The tokens from the highest down.
  static std::vector<InputScope> StackContents();

  static void EnterScope(InputScope scope);
  /// Logs an error if the stack has no such token, unless the input is disabled.
  static void LeaveScope(InputScope scope);
  /// Adds the token unless there is one, and applies the active scope anew even if it stays the same.
  static void ForceEnterInputScope(InputScope scope);
  static void Rescope();
  static void ResetStackAndEnterInputScope(InputScope scope);
  /// Keeps one Disabled token on the stack, or none.
  static void SetActive(bool active);

  /// Markers nest: each has to be removed once.
  static void AddCutsceneMarker() { EnterScope(InputScope::Cutscene); }
  static void RemoveCutsceneMarker() { LeaveScope(InputScope::Cutscene); }

  static const InputScopeDefinition& GetScopeClass(InputScope scope);

 private:
  static void SwitchToScope(std::optional<InputScope> previous, bool newScopeAddedToStack);

  /// Sorted, the active scope last.
  std::vector<InputScope> scopeStack;
};

/// Tags an interface object with the part of the interface that it belongs to.
class UIScopes : public Component {
 public:
  enum class AvailableUIScopes { Cell, ForegroundItem, CellTutorial, PauseMenu };

  static void Describe(Type<UIScopes>& type) { type.Field("UIScope", &UIScopes::UIScope); }

  AvailableUIScopes UIScope = AvailableUIScopes::Cell;
};

}  // namespace sorvane
