// Investigation mode. It follows the input scope Investigation; while it is on, a range circle follows the player and
// the investigatables within it can be chosen and opened.
#pragma once

#include "Game.h"
#include "engine/input/Actions.h"
#include "input/InputScopes.h"
#include "utility/Singletons.h"

namespace sorvane {

class Investigatable;

struct AudioAsset;

class InvestigationController : public SceneSingleton<InvestigationController> {
 public:
  static void Describe(Type<InvestigationController>& type);

  /// Also greys out the heads-up display's button. A running mode goes on.
  void SetPreventInvestigationMode(bool active);
  void OnToggleInvestigationMode(const ActionEvent& event = {});
  static void EnterInvestigationScope() { InputScopes::EnterScope(InputScope::Investigation); }
  static void LeaveInvestigationScope() { InputScopes::LeaveScope(InputScope::Investigation); }

  void AddAvailableInvestigatable(Investigatable& investigatable);
  void RemoveAvailableInvestigatable(Investigatable& investigatable);
  void CloseAllOpenInvestigatables();
  void UnHighlightAllInvestigatables();
  /// Moves the highlight to the right or left, wrapping at both ends.
  void SwitchTarget(int deltaIndex);
  /// The same from an axis.
  void OnSwitchTarget(const ActionEvent& event);

  bool IsInvestigationModeActive = false;
  /// Refuses the toggle that would switch the mode on.
  bool PreventInvestigationMode = false;
  std::vector<Ref<Investigatable>> OpenInvestigatables;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnInvestigateTarget(const ActionEvent& event);
  void OnInputScopeChanged(std::optional<InputScope> oldScope, std::optional<InputScope> newScope, bool added);
  void ActivateInvestigationMode0();
  void DeactivateInvestigationMode0();

  /// Named the other way round: "End" plays as the mode begins and "Start" as it ends.
  Asset<AudioAsset> acInvModeStart, acInvModeEnd;
  Asset<AudioAsset> acSwitchSound;
  Asset<Template> rangeTemplate{"Investigation Range"};

  Ref<Object> goInvestigationRange;
  float fLastInvestigationModeToggleTime = 0;
  /// From left to right.
  std::vector<Ref<Investigatable>> liAvailableInvestigatables;
};

}  // namespace sorvane
