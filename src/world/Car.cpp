/*
 * Drives a pooled car along its crossing and gives it back to its pool at the end. Headlights
 * follow the time of day, and each car's motor sounds a little different.
 */
#include "world/Car.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

void Car::Describe(Type<Car>& type) {
  type.Field("headlights", &Car::headlights);
  type.Field("randVolMultiplier", &Car::randVolMultiplier);
  type.Field("randPitchMultiplier", &Car::randPitchMultiplier);
}

void Car::OnCreated() {
  if (!headlights) return;
  headlights->SetActive(IsNighttime(SceneHandler::Instance()->CurrentTimeOfDay()));
  SceneHandler::OnTimeOfDayChanged.Subscribe(
      this, [this](TimeOfDayChangedArgs args) { headlights->SetActive(IsNighttime(args.next)); });
}

void Car::OnStarted() {
  const auto motor = Get<AudioSource>();
  if (!motor) return;
  // With a multiplier of 0.1, a volume of 0.5 ends up between 0.45 and 0.55. Doing this here and
  // not in Activate keeps the factors from piling up with each reuse.
  motor->volume *= 1 + Random::Range(-randVolMultiplier, randVolMultiplier);
  motor->pitch *= 1 + Random::Range(-randPitchMultiplier, randPitchMultiplier);
}

void Car::OnUpdate() {
  // Advance stands first so that the car moves even while it is protected from release.
  if (crossing.Advance(object) && Time::Now() > protectedUntil) ReleaseToPool();
}

void Car::Activate() {
  constexpr float kProtectionTime = 1;
  object.SetActive(true);
  // A recycled car may still stand where its last crossing ended; without this second it could be
  // released again at once.
  protectedUntil = Time::Now() + kProtectionTime;
}

// Needs a car that came from GetInstance, which sets OwnerPool.
void Car::ReleaseToPool() { OwnerPool->ReleaseInstance(this); }

void Car::SetFlipped(bool flipped) {
  Get<SpriteRenderer>()->flipX = flipped;
  if (!headlights) return;
  const Vec2 place = headlights->LocalPosition();
  // Taking the absolute value first makes repeated calls harmless: 1.5 and -1.5 both become -1.5
  // when flipped.
  headlights->SetLocalPosition({flipped ? -std::abs(place.x) : std::abs(place.x), place.y});
  headlights->SetLocalRotation(flipped ? 180 : 0);
}

}  // namespace sorvane
