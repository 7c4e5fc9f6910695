// Whatever the player can use with the interact button. The InteractableTrigger on the same object calls it.
#pragma once

namespace sorvane {

class IInteractableObject {
 public:
  virtual ~IInteractableObject() = default;

  /// Whether the player reaches out a hand to use it.
  virtual bool PlayInteractAnimation() const = 0;
  virtual void ActivateInteractable() = 0;
};

}  // namespace sorvane
