// The game's action buttons. The keys and gamepad buttons behind them are the table in ControlScheme.cpp.
#pragma once

#include "Game.h"
#include "input/InputActionButton.h"

namespace sorvane {

class HoldProgressTracker;

class GameInput : public Component {
 public:
  static void Describe(Type<GameInput>& type);
  static Ref<GameInput> Instance() { return instance_; }

  static inline InputActionButton movexButton{36};
  static inline InputActionButton moveyButton{37};
  static inline InputActionButton sprintButton{2};
  static inline InputActionButton interactButton{3};
  static inline InputActionButton toggleinvestigationButton{54};
  static inline InputActionButton togglepauseButton{8};
  static inline InputActionButton togglecellButton{56};
  static inline InputActionButton togglehighlightButton{55};
  static inline InputActionButton togglenumberpadButton{66};
  static inline InputActionButton sayButton{67};
  static inline InputActionButton confirmButton{68};
  static inline InputActionButton switchtonexttargetButton{70};
  static inline InputActionButton switchtoprevioustargetButton{69};
  static inline InputActionButton investigatetargetButton{71};
  static inline InputActionButton cancelButton{64};
  static inline InputActionButton submitButton{44};
  static inline InputActionButton uihorizontalButton{62};
  static inline InputActionButton uiverticalButton{63};
  static inline InputActionButton turboButton{85};
  static inline InputActionButton slowDownButton{86};
  static inline InputActionButton debugMenuButton{87};
  /// The number pad's keys beside the digits, on the keyboard alone.
  static inline InputActionButton deleteDigitButton{88};
  static inline InputActionButton sendNumberButton{89};
  /// By digit, which is also the action's name.
  static inline std::array<InputActionButton, 10> Digits{
      InputActionButton(75), InputActionButton(84), InputActionButton(83), InputActionButton(82),
      InputActionButton(81), InputActionButton(80), InputActionButton(79), InputActionButton(78),
      InputActionButton(77), InputActionButton(76)};

  float deadzoneX = 0.3f;
  float deadzoneY = 0.3f;

  /// The two axes of the interface, each 0 within its dead zone.
  static Vec2 GetNavigation();

  /// Reports how far a one-second hold of the button has come, from 0 to 1. A hold completes for the latest listener
  /// only, and one listener's `onComplete` replaces its earlier one.
  static void AddProgressListener(InputActionButton& inputButton, const Tracked* owner,
                                  std::function<void()> onComplete,
                                  std::function<void(float)> onUpdateConfirmationProgress);
  static void RemoveProgressListener(InputActionButton& inputButton, const Tracked* owner);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  static Ref<HoldProgressTracker> FindTracker(const InputActionButton& inputButton);

  static inline Ref<GameInput> instance_;
};

}  // namespace sorvane
