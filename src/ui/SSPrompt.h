// An interactable that opens the close-up view among its children and stops time meanwhile.
#pragma once

#include "Game.h"
#include "world/IInteractableObject.h"

namespace sorvane {

class SSPrompt : public Component, public IInteractableObject {
 public:
  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override { StartRoutine(Show()); }

 private:
  Routine Show();
};

}  // namespace sorvane
