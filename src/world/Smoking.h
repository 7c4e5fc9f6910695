// A spot with a view. The player smokes a cigarette there while the camera drifts to the spot's first child.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class Smoking : public Prop {
 public:
  static void Describe(Type<Smoking>& type);

  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override;
  /// Ends the break and gives control back.
  void ResetPlayer();
  bool isPlayerSmoking() const { return bPlayerSmoking; }

  bool bZoomOut = false, bZoomIn = false;
  bool fadeMusicTemporarily = false;

 private:
  void OnPlayerEntered() override;
  void LookAtTheView();
  Routine WalkAndSmoke();
  Routine LookBackAtPlayer();

  bool bPlayerSmoking = false;
};

}  // namespace sorvane
