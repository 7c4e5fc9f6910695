/*
 * Steers rain through emission, collisions and platform limits. The roof and the collision handler
 * are linked only by a tag: the roof changes its own as the player comes and goes, and the handler
 * reads it at each hit.
 */
#include "effects/Rain.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kRampSeconds = 60;
constexpr float kFullRate = 500;

}  // namespace

void RainEmission::OnUpdate() {
  // The timer stops counting once the minute is over, so the rate is written once; until then the
  // system keeps its own.
  if (!firstLoop || (timer += Time::Delta()) <= kRampSeconds) return;
  firstLoop = false;
  Get<ParticleSystem>()->rate = kFullRate;
}

void RainCollision::Describe(Type<RainCollision>& type) {
  type.Field("splashEffect", &RainCollision::splashEffect);
  type.Field("rainContinuation", &RainCollision::rainContinuation);
}

void RainCollision::OnCreated() {
  Get<ParticleSystem>()->OnCollision.Subscribe(this, [this](const ParticleCollision& hit) {
    // Rain colliders lie a unit above the surface on which the drops are seen to land.
    const bool fallsOn = hit.other->HasTag(Tags::RainSplashContinue);
    // A hit at (4, 5) splashes at (4, 4), and a continued drop starts at (5, 2) with the speed it
    // hit with. A surface with neither tag gets nothing.
    if (fallsOn || hit.other->HasTag(Tags::RainSplashNoContinue)) splashEffect->EmitAt(hit.point + Vec2(0, -1));
    if (fallsOn) rainContinuation->EmitAt(hit.point + Vec2(1, -3), hit.velocity);
  });
}

void CropRainWhileFadedOut::OnTriggerEnter(Collider& other) {
  // Drops that hit from now on still splash but no longer continue below.
  if (other.object.HasTag(Tags::Player)) object.SetTag(Tags::RainSplashNoContinue);
}

void CropRainWhileFadedOut::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player)) object.SetTag(Tags::RainSplashContinue);
}

void RainParticlesByPlatform::Describe(Type<RainParticlesByPlatform>& type) {
  type.Field("disableOnSwitch", &RainParticlesByPlatform::disableOnSwitch);
}

void RainParticlesByPlatform::OnStarted() {
  // Returning here leaves the particle limit and the sorting layer untouched.
  if (disableOnSwitch) return object.SetActive(false);
  const auto rain = Get<ParticleSystem>();
  rain->maxParticles /= 2;
  rain->sortingLayer = "FG";
}

}  // namespace sorvane
