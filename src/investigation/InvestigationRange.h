// The circle round the player in investigation mode. Its trigger tells the investigatables that they are in range.
#pragma once

#include "Game.h"

namespace sorvane {

class InvestigationRange : public Component {
 public:
  /// Closes the rings, then destroys the range.
  void ShutDown();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  Routine DestroyRange();

  Ref<Object> goPlayer;
};

}  // namespace sorvane
