// A trigger below a place that puts a player who has fallen through back on the floor above.
#pragma once

#include "Game.h"

namespace sorvane {

class PlayerController;

class FallSafe : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine SetBack(Ref<PlayerController> player, Vec2 target);
};

}  // namespace sorvane
