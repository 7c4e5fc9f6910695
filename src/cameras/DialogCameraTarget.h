// Stays midway between the player and whoever the player talks to.
#pragma once

#include "Game.h"

namespace sorvane {

class NpcController;

class DialogCameraTarget : public Component {
 public:
  static void Describe(Type<DialogCameraTarget>& type);

  Ref<NpcController> CurrentDialogPartner;

 private:
  void OnUpdate() override;

  /// If unset, that of the present scene's player.
  Ref<Object> playerCameraTarget;
};

}  // namespace sorvane
