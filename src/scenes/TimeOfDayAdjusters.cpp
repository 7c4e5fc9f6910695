/*
 * Registers the light and sprite values and runs the gradual light change. TransitionTo sets right
 * and restarts balance at 0, then Blend raises it frame by frame while AdjustLight mixes both
 * sides into the light. At the end right becomes the new left.
 */
#include "scenes/TimeOfDayAdjusters.h"

namespace sorvane {

void LightValues::Describe(Type<LightValues>& type) {
  type.Field("color", &LightValues::color);
  type.Field("intensity", &LightValues::intensity);
}

void LightValues::ApplyTo(Light2D& light) const {
  light.color = color;
  light.intensity = intensity;
}

void SpriteValues::Describe(Type<SpriteValues>& type) { type.Field("sprite", &SpriteValues::sprite); }

void SeamlessLightAdjuster::Describe(Type<SeamlessLightAdjuster>& type) {
  type.Field("settings", &SeamlessLightAdjuster::settings);
  type.Field("left", &SeamlessLightAdjuster::left);
  type.Field("right", &SeamlessLightAdjuster::right);
  type.Field("balance", &SeamlessLightAdjuster::balance);
  type.Field("transitionTime", &SeamlessLightAdjuster::transitionTime);
  type.Method("TransitionTo", &SeamlessLightAdjuster::TransitionTo);
}

void SeamlessLightAdjuster::TransitionTo(TimeOfDay target) {
  // Ends a blend still under way, which would otherwise advance the same balance alongside the new
  // one.
  StopAllRoutines();
  right = target;
  balance = 0;
  AdjustLight();
  StartRoutine(Blend());
}

void SeamlessLightAdjuster::AdjustLight() {
  const LightValues &from = settings->GetValues(left), &to = settings->GetValues(right);
  LightValues{Lerp(from.color, to.color, balance), Lerp(from.intensity, to.intensity, balance)}.ApplyTo(
      *Get<Light2D>());
}

Routine SeamlessLightAdjuster::Blend() {
  while (balance < 1) {
    // With transitionTime 2 and frames of 0.5 seconds, balance grows by 0.25 and reaches 1 in four
    // steps; a time of 0 or less finishes in one and avoids the division.
    balance = transitionTime > 0 ? Clamp01(balance + Time::Delta() / transitionTime) : 1;
    AdjustLight();
    co_await NextFrame();
  }
  // The new left at balance 0 gives the same light as right at 1, so nothing changes on screen and
  // the next transition starts from here.
  balance = 0;
  left = right;
}

}  // namespace sorvane
