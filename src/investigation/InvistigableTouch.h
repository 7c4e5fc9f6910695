// Opens the investigatable whose circle is tapped or clicked, and lets the mouse highlight the one it is over.
#pragma once

#include "Game.h"
#include "engine/input/Actions.h"

namespace sorvane {

class InvistigableTouch : public Component {
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void InvestigatetargetButton_ButtonDown(const ActionEvent& event);
};

}  // namespace sorvane
