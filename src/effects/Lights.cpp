/*
 * Changes lights over time or in one sweep. Motion detectors and daylight share one fading
 * routine, which walks the intensity to a target at a fixed rate, while the quality override
 * writes to all lights at once.
 */
#include "effects/Lights.h"

#include "engine/graphics/Lighting.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kIntensityPerSecond = 0.4f;

Routine FadeIntensity(Ref<Light2D> light, float target) {
  // The exact comparison ends because MoveTowards lands on the target instead of stepping past it.
  // Fading from 1 to 0 takes 2.5 seconds.
  while (light->intensity != target) {
    light->intensity = MoveTowards(light->intensity, target, kIntensityPerSecond * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace

void MotionDetectorLight::Describe(Type<MotionDetectorLight>& type) {
  type.Field("bSlowFade", &MotionDetectorLight::bSlowFade);
  type.Field("fTargetBrightness", &MotionDetectorLight::fTargetBrightness);
}

void MotionDetectorLight::Detect(const Collider& other, bool near) {
  if (!other.object.HasTag(Tags::Player)) return;
  if (!bSlowFade) return Get<Light2D>()->SetEnabled(near);
  // A fade still running the other way would pull against the new one.
  StopAllRoutines();
  const auto light = Get<Light2D>();
  // A light already brighter than the target keeps its intensity on entry: 1.5 with a target of 1
  // stays 1.5.
  StartRoutine(FadeIntensity(light, near ? std::max(light->intensity, fTargetBrightness) : 0));
}

void Daylight::OnEnabled() { StartRoutine(Breathe(Get<Light2D>()->intensity)); }

Routine Daylight::Breathe(float fOriginalBrightness) {
  // At zero both fades would finish without waiting for a frame, and the loop would never give
  // control back.
  while (fOriginalBrightness > 0) {
    co_await FadeIntensity(Get<Light2D>(), fOriginalBrightness / 2);
    co_await FadeIntensity(Get<Light2D>(), fOriginalBrightness);
  }
}

void WhiteOut::OnLateUpdate() { Get<Image>()->color = kWhite.WithAlpha(Overexposure()); }

void LightQualityOverride::Describe(Type<LightQualityOverride>& type) {
  type.Field("qualitySetting", &LightQualityOverride::qualitySetting);
}

void LightQualityOverride::OnCreated() {
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, [this](SceneBindings&) { UpdateLightQuality(); });
}

void LightQualityOverride::UpdateLightQuality() {
  // Inactive lights are included, so they already have the quality when they are switched on.
  for (const auto& light : FindAll<Light2D>(Search::IncludeInactive)) light->quality = qualitySetting;
}

}  // namespace sorvane
