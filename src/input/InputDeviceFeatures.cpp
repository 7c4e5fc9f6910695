/*
 * Drives the gamepad's motors and the device's vibrator from one remembered strength. Starting,
 * stopping, pausing and resuming change speed_ or paused_ and then go through ApplySpeed, which
 * weighs the player's setting and the device last used. The vibration test goes its own way and
 * writes the motors directly in each update.
 */
#include "input/InputDeviceFeatures.h"

#include "engine/host/Platform.h"
#include "engine/input/Input.h"
#include "persistence/SettingsManager.h"
#include "ui/Pause.h"

namespace sorvane {
namespace {

void ApplySpeed(float speed) {
  const auto settings = SettingsManager::CurrentSettings();
  // Only a speed above 0 is held back by the setting. A 0 passes, so a running vibration can still
  // be stopped after the player has switched vibration off.
  if (speed > 0 && settings && !settings->controls.controllerVibration) return;
  // A gamepad that lies on the table while the player types should keep still.
  Input& input = Input::Current();
  // The motors get 0 rather than no call, which also quiets a gamepad that was put down while it
  // shook.
  const float motorSpeed = input.LastDevice() == InputDevice::Gamepad ? speed : 0;
  input.SetMotorSpeeds(motorSpeed, motorSpeed);
  try {
    const auto& vibrator = Platform::Current().vibrator;
    (speed != 0 ? vibrator.vibrate : vibrator.cancel)();
  } catch (const std::exception&) {
    // The scene plays just as well on a device that cannot vibrate.
  }
}

}  // namespace

void InputDeviceFeatures::OnInstanceCreated() {
  Pause::OnGamePauseStateChanged.Subscribe(this,
                                           [this](bool paused) { paused ? PauseVibrating() : ResumeVibrating(); });
  SettingsManager::OnGameSettingsConfirmed.Subscribe(this, [this](const GameSettings& settings) {
    if (!settings.controls.controllerVibration) StopVibrating();
  });
}

void InputDeviceFeatures::StartVibrating(float bothMotorSpeeds) {
  speed_ = bothMotorSpeeds;
  // A strength set during a pause is only remembered: after StartVibrating(0.5f) nothing moves
  // until ResumeVibrating applies the 0.5.
  if (!paused_) ApplySpeed(speed_);
}

void InputDeviceFeatures::StopVibrating() {
  // Forgotten as well as silenced, or the next resume would bring it back.
  speed_ = 0;
  ApplySpeed(0);
}

void InputDeviceFeatures::PauseVibrating() {
  paused_ = true;
  ApplySpeed(0);
}

void InputDeviceFeatures::ResumeVibrating() {
  paused_ = false;
  ApplySpeed(speed_);
}

void GamepadVibrationTest::OnCreated() {
  Pause::OnGamePauseStateChanged.Subscribe(this,
                                           [this](bool paused) { paused ? PauseVibrations() : ResumeVibrations(); });
}

void GamepadVibrationTest::PauseVibrations() {
  // OnUpdate returns early while paused and would leave the motors at their last speeds, so they
  // are set to 0 here.
  Input::Current().SetMotorSpeeds(0, 0);
  pauseVibrations = true;
}

void GamepadVibrationTest::OnUpdate() {
  Input& input = Input::Current();
  const Gamepad* gamepad = input.CurrentGamepad();
  if (!gamepad || pauseVibrations) return;
  input.SetMotorSpeeds(gamepad->Axis(GamepadAxis::LeftTrigger), gamepad->Axis(GamepadAxis::RightTrigger));
}

}  // namespace sorvane
