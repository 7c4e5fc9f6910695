// The muzzle flash: a short-lived child of whoever shoots.
#pragma once

#include "Game.h"

namespace sorvane {

class GunShotVFX : public Component {
 public:
  static void Describe(Type<GunShotVFX>& type);

  /// Puts the flash at the muzzle and removes it later. The template's own clip starts this.
  Routine Flash();

  /// For a shot from cover.
  bool bHidden = false;
};

}  // namespace sorvane
