// Lays the player down and fires "sleep". The cutscene marker is left for that story step to remove.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class Bed : public Prop {
 public:
  static void Describe(Type<Bed>& type) { type.Field("bHeadToTheLeft", &Bed::bHeadToTheLeft); }

  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override;

  /// Whether the player faces left before lying back.
  bool bHeadToTheLeft = false;

 private:
  void OnUpdate() override;
  Routine GoToSleep();
};

}  // namespace sorvane
