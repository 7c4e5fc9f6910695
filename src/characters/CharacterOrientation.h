// Which way a character faces. The art faces right and is flipped to look left. While disabled, nothing turns it.
#pragma once

#include "Game.h"

namespace engine {
class SpriteRenderer;
}

namespace sorvane {

class CharacterOrientation : public Component {
 public:
  static void Describe(Type<CharacterOrientation>& type);

  bool IsLookingToTheLeft() const;
  void Look(bool toTheLeft);
  void LookToTheLeft() { Look(true); }
  void LookToTheRight() { Look(false); }
  void TurnAround() { Look(!IsLookingToTheLeft()); }

  Ref<SpriteRenderer> characterSprite;
  bool initiallyLookToTheLeft = false;

 private:
  void OnCreated() override;
};

}  // namespace sorvane
