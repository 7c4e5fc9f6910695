// Lights. The global ones add up to the ambient colour (white, without any); point lights add to that, in full
// from the sorting layer BG/near forwards and as a faint haze behind it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Point, Global };
/// A fast light fades in visible bands, an accurate one smoothly.
enum class LightQuality { Fast, Accurate };

class Light2D : public Component {
 public:
  static void Describe(Type<Light2D>& type);

  /// From 0 to 1: how much of a point light reaches so far from it, along the unrotated object's axes.
  float Reach(Vec2 offset) const;

  LightType type = LightType::Point;
  /// An ambient colour above 1 whitens the picture, wholly at 3. Point lights brighten it at most fourfold.
  Color color;
  float intensity = 1;
  /// Full strength up to the inner radius, none beyond the outer.
  float innerRadius = 0;
  float outerRadius = 3;
  /// The width of the beam in degrees. It points up until the object is rotated.
  float angle = 360;
  LightQuality quality = LightQuality::Accurate;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// While enabled, grades the lit part of the picture.
class PostProcessing : public Component {
 public:
  static void Describe(Type<PostProcessing>& type);

  Color colorFilter;
  /// How much darker the corners are, from 0 to 1.
  float vignette = 0;
};

}  // namespace engine
