/*
 * Drives one light through at most one brightness routine at a time, with turning as a separate
 * routine beside it. StartFlashing picks the routine from the flags and keeps its handle, so
 * StopFlashing ends that one and leaves the turning alone. LightTrigger sits below the light and
 * switches both the light and its routine as the camera's collider comes and goes.
 */
#include "effects/FlashingLight.h"

#include "audio/AudioManager.h"
#include "engine/graphics/Light2D.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kDegreesPerSecond = 120;
constexpr float kFlickerSeconds = 0.05f;

}  // namespace

void FlashingLight::Describe(Type<FlashingLight>& type) {
  type.Field("bDontFlash", &FlashingLight::bDontFlash);
  type.Field("fFrequency", &FlashingLight::fFrequency);
  type.Field("bRandomize", &FlashingLight::bRandomize);
  type.Field("bPulsate", &FlashingLight::bPulsate);
  type.Field("bRotating", &FlashingLight::bRotating);
  type.Field("lightFlickerAudioAssset", &FlashingLight::lightFlickerAudioAssset);
}

void FlashingLight::OnCreated() {
  myLight = Get<Light2D>();
  fMinRadius = myLight->innerRadius;
  // The upper limit lies halfway between the two radii: inner 1 and outer 4 give 2.5. Pulsate
  // slows down as the inner radius nears the outer one, so a limit at the outer radius itself
  // would hardly be reached.
  fMaxRadius = (myLight->outerRadius + fMinRadius) / 2;
  if (!bDontFlash) StartFlashing();
  if (bRotating) StartRoutine(Rotate());
}

void FlashingLight::StartFlashing() {
  // LightTrigger can call this while a routine is running, and two of them would fight over the
  // same light.
  StopFlashing();
  // Pulsing wins over random flicker when both flags are set.
  flashing = StartRoutine(bPulsate ? Pulsate() : bRandomize ? Flicker() : Blink());
}

Routine FlashingLight::Blink() {
  for (bool on = true;; on = !on) {
    myLight->SetEnabled(on);
    co_await Seconds(fFrequency);
  }
}

Routine FlashingLight::Flicker() {
  while (true) {
    myLight->SetEnabled(false);
    // Dark for a random time from a hundredth of a second up to about two seconds, then lit for a
    // twentieth.
    co_await Seconds(Random::Range(1, 200) / 100.0);
    myLight->SetEnabled(true);
    if (const auto audio = Find<AudioManager>(); audio && lightFlickerAudioAssset)
      audio->PlaySfxOn(lightFlickerAudioAssset, *this);
    co_await Seconds(kFlickerSeconds);
  }
}

Routine FlashingLight::Pulsate() {
  for (float direction = 1;;) {
    float& radius = myLight->innerRadius;
    if (radius >= fMaxRadius) direction = -1;
    if (radius <= fMinRadius) direction = 1;
    // With radii 1 and 4 the inner radius grows by 1 a second at first and by 0.5 near its limit
    // of 2.5.
    radius += direction * Time::Delta() * (myLight->outerRadius - radius) / 3;
    co_await NextFrame();
  }
}

Routine FlashingLight::Rotate() {
  while (true) {
    object.SetLocalRotation(std::fmod(object.LocalRotation() + kDegreesPerSecond * Time::Delta(), 360.f));
    co_await NextFrame();
  }
}

void LightTrigger::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::MainCamera)) Switch(true);
}

void LightTrigger::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::MainCamera)) Switch(false);
}

void LightTrigger::Switch(bool on) {
  // The light is switched before its routine: StopFlashing leaves it as it is, so it has to be
  // dark already. A routine left running would light it again.
  object.GetInParents<Light2D>()->SetEnabled(on);
  const auto lightFlasher = object.GetInParents<FlashingLight>();
  if (lightFlasher && !lightFlasher->bDontFlash) on ? lightFlasher->StartFlashing() : lightFlasher->StopFlashing();
}

}  // namespace sorvane
