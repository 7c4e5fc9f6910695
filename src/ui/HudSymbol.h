// A symbol of the heads-up display that fades away, and takes no taps, during cutscenes and dialogues.
#pragma once

#include "cameras/FadeVisibilityBase.h"

namespace sorvane {

class HUDUIManager;

class HudSymbol : public FadeVisibilityBase {
 public:
  bool IsHidden = false;

 private:
  void OnCreated() override;
  void OnInputScopeChanged();
  void OnLateUpdate() override;

  Ref<HUDUIManager> hudUiManager;
};

}  // namespace sorvane
