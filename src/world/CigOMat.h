// A cigarette machine, good for one packet each time its scene is loaded.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class CigOMat : public Prop {
 public:
  static void Describe(Type<CigOMat>& type) { type.Field("bStartEmpty", &CigOMat::bStartEmpty); }

  bool PlayInteractAnimation() const override { return true; }
  void ActivateInteractable() override;

  bool bStartEmpty = false;

 private:
  void OnCreated() override;
  void SellOut();
};

}  // namespace sorvane
