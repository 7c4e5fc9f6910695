// A light that blinks, flickers, pulses or turns, and the trigger that keeps it dark while the camera is elsewhere.
#pragma once

#include "Game.h"

namespace engine {
class Light2D;
}  // namespace engine

namespace sorvane {

struct AudioAsset;

class FlashingLight : public Component {
 public:
  static void Describe(Type<FlashingLight>& type);

  void StartFlashing();
  /// The light stays as it is at that moment.
  void StopFlashing() { flashing.Stop(); }

  bool bDontFlash = false;
  /// How long a regular blink is on, and then off.
  float fFrequency = 1;
  bool bRandomize = false;
  bool bPulsate = false;
  bool bRotating = false;
  Asset<AudioAsset> lightFlickerAudioAssset;

 private:
  void OnCreated() override;
  Routine Blink();
  Routine Flicker();
  Routine Pulsate();
  Routine Rotate();

  Ref<Light2D> myLight;
  float fMinRadius = 0, fMaxRadius = 0;
  RoutineHandle flashing;
};

/// On a child of a light.
class LightTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnStarted() override { Switch(false); }
  void Switch(bool on);
};

}  // namespace sorvane
