// Logs gamepads that come and go, and applies the active input scope to a new one.
#pragma once

#include "Game.h"
#include "utility/Singletons.h"

namespace engine {
struct Gamepad;
}

namespace sorvane {

class ControllerConnectionWatcher : public PersistentSingleton<ControllerConnectionWatcher> {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnControllerConnected(const Gamepad& gamepad);
  void OnControllerDisconnected(const Gamepad& gamepad);
  Routine ReportDisconnection();

  std::int64_t _lastDisconnectFrame = 0;
};

}  // namespace sorvane
