// Small behaviours of lights.
#pragma once

#include "Game.h"
#include "engine/graphics/Light2D.h"

namespace sorvane {

/// On, or fading up, while the player is in its trigger.
class MotionDetectorLight : public Component {
 public:
  static void Describe(Type<MotionDetectorLight>& type);

  void OnTriggerEnter(Collider& other) override { Detect(other, true); }
  void OnTriggerExit(Collider& other) override { Detect(other, false); }

  bool bSlowFade = false;
  float fTargetBrightness = 1;

 private:
  void Detect(const Collider& other, bool near);
};

/// Breathes between its full brightness and half of it.
class Daylight : public Component {
  void OnEnabled() override;
  void OnDisabled() override { StopAllRoutines(); }
  Routine Breathe(float fOriginalBrightness);
};

/// On the scene's ambient light.
class AmbientLightController : public Component {
 public:
  /// Takes effect at once; callers blend by asking again every frame.
  void GradualAmbientLightChange(Color targetColor) { Get<Light2D>()->color = targetColor.WithAlpha(1); }
  Color GetCurrentAmbientLight() const { return Get<Light2D>()->color; }
};

/// On an image that covers the picture: it is as white as the ambient light goes beyond white, so that the blast of a
/// fade to white washes out, with the world, the markers that no light reaches and the interface drawn below it.
class WhiteOut : public Component {
  void OnLateUpdate() override;
};

/// Marks a beacon that the prologue's alarm sets spinning.
class AlarmLightIdentifier : public Component {};

/// Gives every light one quality, after each scene load.
class LightQualityOverride : public Component {
 public:
  static void Describe(Type<LightQualityOverride>& type);

  void UpdateLightQuality();

  LightQuality qualitySetting = LightQuality::Accurate;

 private:
  void OnCreated() override;
  void OnStarted() override { UpdateLightQuality(); }
};

}  // namespace sorvane
