/*
 * Builds a collider's world geometry on demand and keeps the collider in the world's Space while
 * it is enabled. Bounds and Contains both go through InWorld, which has the subclass outline its
 * shape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/Space.h"

namespace engine {

Collider::Collider() : geometry_(std::make_unique<Geometry>()) {}
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("offset", &Collider::offset_);
}

Rect Collider::Bounds() const {
  const b2AABB& bounds = InWorld().Bounds();
  return Rect::FromCorners(FromBox2d(bounds.lowerBound), FromBox2d(bounds.upperBound));
}

bool Collider::Contains(Vec2 point) const { return InWorld().Contains(point); }

void Collider::OnEnabled() { PerWorld<Space>().Add(*this); }
void Collider::OnDisabled() { PerWorld<Space>().Remove(*this); }

const Geometry& Collider::InWorld() const {
  // Stores the new version while comparing the old one, so repeated questions between two changes
  // reuse the same pieces.
  if (std::exchange(geometryVersion_, Version()) != Version()) {
    geometry_->Begin(object, offset_);
    Outline(*geometry_);
  }
  return *geometry_;
}

}  // namespace engine
