// Vibration, of the gamepad and of the device itself, for camera shakes and fights. It rests while the game is paused.
#pragma once

#include "Game.h"
#include "utility/Singletons.h"

namespace sorvane {

class InputDeviceFeatures : public SceneSingleton<InputDeviceFeatures> {
 public:
  void StartVibrating(float bothMotorSpeeds);
  void StopVibrating();
  void PauseVibrating();
  void ResumeVibrating();
  bool VibrationPaused() const { return paused_; }

 private:
  void OnInstanceCreated() override;
  void OnInstanceDestroyed() override { StopVibrating(); }

  float speed_ = 0;
  bool paused_ = false;
};

/// For trying out a gamepad: its triggers run its motors.
class GamepadVibrationTest : public Component {
 public:
  void ResumeVibrations() { pauseVibrations = false; }

 private:
  void OnCreated() override;
  void OnDestroyed() override { PauseVibrations(); }
  void OnUpdate() override;
  void PauseVibrations();

  bool pauseVibrations = false;
};

}  // namespace sorvane
