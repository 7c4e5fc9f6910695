// A holographic double of the player that shows a move and fades once the player has made it on the keyboard.
#pragma once

#include "Game.h"

namespace sorvane {

class HoloDize : public Component {
 public:
  static void Describe(Type<HoloDize>& type) { type.Method("SetHoloDizeAnimation", &HoloDize::SetHoloDizeAnimation); }

  /// "walk", "run", "walkupstairs", "walkdownstairs", "smoke" or "interact".
  void SetHoloDizeAnimation(std::string_view newAnimation);

 private:
  void OnUpdate() override;
  Routine FadeOut();

  bool bShowingWalk = false;
  bool bShowingWalkDownStairs = false;
};

}  // namespace sorvane
