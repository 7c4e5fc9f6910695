/*
 * Works out how strongly a light falls on a spot, and enters each light in its world's Lighting
 * for as long as it is enabled.
 */
#include "engine/graphics/Light2D.h"

#include "engine/graphics/Lighting.h"

namespace engine {
namespace {

constexpr float kBands = 6;
/// The share of a beam's half width over which its edge fades.
constexpr float kBeamEdge = 0.4f;

}  // namespace

void Light2D::Describe(Type<Light2D>& type) {
  type.Field("type", &Light2D::type);
  type.Field("color", &Light2D::color);
  type.Field("intensity", &Light2D::intensity);
  type.Field("innerRadius", &Light2D::innerRadius);
  type.Field("outerRadius", &Light2D::outerRadius);
  type.Field("angle", &Light2D::angle);
  type.Field("quality", &Light2D::quality);
}

void Light2D::OnEnabled() { PerWorld<Lighting>().Add(*this); }

void Light2D::OnDisabled() { PerWorld<Lighting>().Remove(*this); }

float Light2D::Reach(Vec2 offset) const {
  const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  if (distance >= outerRadius) return 0;
  // With radii of 0 and 3, a spot 1.5 away gets 0.5, squared to 0.25. Equal radii never reach the
  // division, as one of the two comparisons catches every distance.
  float reach = distance <= innerRadius ? 1 : (outerRadius - distance) / (outerRadius - innerRadius);
  reach *= reach;
  if (angle < 360) {
    // With x given first, 0 degrees is straight up. For an angle of 90, a spot 36 degrees off
    // keeps (1 - 0.8) / 0.4 = 0.5.
    const float offAxis = std::abs(std::atan2(offset.x, offset.y)) * 180 / kPi;
    reach *= offAxis >= angle / 2 ? 0 : Clamp01((1 - offAxis / (angle / 2)) / kBeamEdge);
  }
  // In bands, 0.25 becomes 2/6.
  return quality == LightQuality::Fast ? std::round(reach * kBands) / kBands : reach;
}

void PostProcessing::Describe(Type<PostProcessing>& type) {
  type.Field("colorFilter", &PostProcessing::colorFilter);
  type.Field("vignette", &PostProcessing::vignette);
}

}  // namespace engine
