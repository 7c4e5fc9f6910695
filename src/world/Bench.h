// A seat. The interact button or a step to the side gets the player up again.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class Bench : public Prop {
 public:
  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override;

 private:
  enum class State { Free, Changing, Taken };

  void OnCreated() override;
  void OnUpdate() override;
  Routine SitDown();
  Routine GetUp();

  State state = State::Free;
};

}  // namespace sorvane
