// Shows the on-screen controls that fit the active input scope, as long as the last input was a touch.
#pragma once

#include "Game.h"
#include "input/InputScope.h"
#include "utility/Singletons.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sorvane {

class PlayerInputHandler;
class TouchButton;

struct ControllerGroup {
  static void Describe(Type<ControllerGroup>& type);

  std::string name;
  Ref<Object> _controllerPanel;
  std::vector<InputScope> enableScope;
  /// Runs whenever the group is shown.
  Callback callback;
};

/// Hides a group without deactivating it, so that a finger on one of its controls keeps its hold.
class TouchControlsGroupView : public Component {
 public:
  static void Describe(Type<TouchControlsGroupView>& type);

  /// True shows the group.
  void DisableUI(bool value);

  std::vector<Ref<Image>> images;
  std::vector<Ref<Text>> texts;
};

class TouchControlsManager : public PersistentSingleton<TouchControlsManager> {
 public:
  /// Raised by the input scopes after every switch that leaves a scope active.
  static inline Event<InputScope> OnVirtualControllerChange;

  static void Describe(Type<TouchControlsManager>& type);

  /// A new story scene begins at a walk.
  void OnSceneSwitch();
  /// Suspends the sprint during an investigation and takes it up again afterwards.
  void InvestigationScopeCheck();

  std::vector<ControllerGroup> TypeOfController;
  Ref<TouchButton> sprintButton;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void VirtualContrllerChange(std::optional<InputScope> scope);

  bool wasSprinting = false;
  Ref<PlayerInputHandler> inputHandler;
};

}  // namespace sorvane
