/*
 * Listens to the engine's gamepad events while enabled. A new gamepad makes the active scope be
 * applied again; a lost one is logged, and further losses shortly after it are passed over.
 */
#include "input/ControllerConnectionWatcher.h"

#include "engine/input/Input.h"
#include "input/InputScopes.h"

namespace sorvane {
namespace {

/// A loose cable disconnects several times in a row.
constexpr int kQuietFrames = 60;

void LogController(const Gamepad& gamepad, std::string_view change) {
  Log::Info("NAME: {} Controller got {}! ID: {} TYPE: {}", gamepad.name, change, gamepad.id, gamepad.family);
}

}  // namespace

void ControllerConnectionWatcher::OnEnabled() {
  Input::OnGamepadConnected.Subscribe(this, &ControllerConnectionWatcher::OnControllerConnected);
  Input::OnGamepadDisconnected.Subscribe(this, &ControllerConnectionWatcher::OnControllerDisconnected);
}

void ControllerConnectionWatcher::OnDisabled() {
  Input::OnGamepadConnected.Unsubscribe(this);
  Input::OnGamepadDisconnected.Unsubscribe(this);
}

void ControllerConnectionWatcher::OnControllerConnected(const Gamepad& gamepad) {
  // The stack stays as it is, but the active scope is left and entered again, which sets its maps
  // and disabled buttons anew.
  InputScopes::Rescope();
  LogController(gamepad, "Connected");
}

void ControllerConnectionWatcher::OnControllerDisconnected(const Gamepad& gamepad) {
  // After a loss reported in frame 100, those up to frame 160 are dropped and one in frame 161 is
  // reported. Dropped ones do not move the mark, so a cable that keeps failing is still reported
  // from time to time.
  if (Time::Frame() <= _lastDisconnectFrame + kQuietFrames) return;
  _lastDisconnectFrame = Time::Frame();
  StartRoutine(ReportDisconnection());
  LogController(gamepad, "Disconnected");
}

Routine ControllerConnectionWatcher::ReportDisconnection() {
  co_await EndOfFrame();
  Log::Info("Disconnection popup should show");
}

}  // namespace sorvane
