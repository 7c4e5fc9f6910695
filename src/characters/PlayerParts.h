// The two parts in which the player's character differs from the others.
#pragma once

#include "characters/CharacterIdle.h"
#include "characters/CharacterMovement.h"

namespace sorvane {

class PlayerController;

/// Counts walking under the player's own control as moving too.
class PlayerMovement : public CharacterMovement {
 public:
  static void Describe(Type<PlayerMovement>& type);

  bool IsMoving() const override;

 private:
  Ref<PlayerController> playerController;
};

/// Idles only while the player is free to walk, and rewards those who wait for the rare variation.
class PlayerIdle : public CharacterIdle {
  bool AllowIdleVariation() const override;
  void StartRareIdleVariation() override;
};

}  // namespace sorvane
