// The place on the platform where the player boards. It lies 0.375 above standing height.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class Train;

class Trainstation : public Prop {
 public:
  static void Describe(Type<Trainstation>& type);

  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override;

  /// The train sets this when it is created.
  Ref<Train> train;
  Ref<Object> stationDoorsLeft, stationDoorsRight;
};

}  // namespace sorvane
