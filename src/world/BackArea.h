// A zone in which the player and the story's characters are drawn further back, so that they pass behind scenery.
#pragma once

#include "Game.h"

namespace sorvane {

class BackArea : public Component {
 public:
  static void Describe(Type<BackArea>& type) { type.Field("VeryBack", &BackArea::VeryBack); }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool VeryBack = false;
};

}  // namespace sorvane
