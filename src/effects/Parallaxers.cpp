#include "effects/Parallaxers.h"

#include "engine/graphics/Camera.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

/// An object moves by the camera's way divided by this: the nearer to 1, the farther away it looks.
constexpr std::pair<const char*, float> kDivisors[] = {
    {Tags::VerySlowParallax, 7},   {Tags::SlowParallax, 3},        {Tags::MediumParallax, 2.3f},
    {Tags::FastParallax, 1.9f},    {Tags::VeryFastParallax, 1.5f}, {Tags::VeryVeryFastParallax, 1.3f},
    {Tags::FastestParallax, 1.1f}, {Tags::NegativeParallax, -1},
};

}  // namespace

void Parallaxers::Describe(Type<Parallaxers>& type) {
  type.Field("foregroundNegative", &Parallaxers::Foreground);
  type.Field("bgVeryFrontVerySlow", &Parallaxers::BackgroundVeryFront);
  type.Field("bgFrontSlow", &Parallaxers::BackgroundFront);
  type.Field("bgMiddleMedium", &Parallaxers::BackgroundMiddle);
  type.Field("bgBackFast", &Parallaxers::BackgroundBack);
  type.Field("bgVeryBackVeryFast", &Parallaxers::BackgroundVeryBack);
  type.Field("bgVeryVeryBackVeryVeryFast", &Parallaxers::BackgroundVeryVeryBack);
  type.Field("bgMostBackFastest", &Parallaxers::BackgroundMostBack);
}

void Parallaxers::FetchNewParallaxObjects() {
  const auto known = std::exchange(movers, {});
  for (const auto& [tag, divisor] : kDivisors) {
    for (const auto& tagged : FindObjectsWithTag(tag)) {
      // One that has been moved already must not take its shifted place for its own.
      const auto earlier = std::ranges::find(known, tagged, &Mover::object);
      movers.push_back({tagged, earlier == known.end() ? tagged->Position() : earlier->originalPosition, divisor});
    }
  }
}

void Parallaxers::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  for (const Mover& mover : movers) {
    if (mover.object) mover.object->SetPosition(mover.originalPosition + camera->Position() / mover.divisor);
  }
}

}  // namespace sorvane
