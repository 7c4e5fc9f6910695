/*
 * Describes the fields of the five colliders and hands their dimensions to Geometry. Outline runs
 * from Collider::InWorld after Geometry::Begin, so it adds pieces in local coordinates and leaves
 * placing them to Geometry.
 */
#include "engine/physics/Shapes.h"

#include "engine/physics/Geometry.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>();
  type.Field("size", &BoxCollider::size_);
}

void BoxCollider::Outline(Geometry& geometry) const { geometry.AddBox(size_); }

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>();
  type.Field("radius", &CircleCollider::radius_);
}

void CircleCollider::Outline(Geometry& geometry) const { geometry.AddCircle({0, 0}, radius_); }

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>();
  type.Field("size", &CapsuleCollider::size_);
}

void CapsuleCollider::Outline(Geometry& geometry) const {
  // Size (0.5, 1) gives radius 0.25, a box of 0.5 by 0.5 and circles at (0, 0.25) and (0, -0.25).
  // With equal sides the box is flat and adds nothing, and the two circles coincide.
  const float radius = std::min(size_.x, size_.y) / 2;
  const Vec2 toCap = size_ / 2.f - radius;
  geometry.AddBox(size_.x > size_.y ? Vec2(2 * toCap.x, size_.y) : Vec2(size_.x, 2 * toCap.y));
  geometry.AddCircle(toCap, radius);
  geometry.AddCircle(-toCap, radius);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>();
  type.Field("points", &PolygonCollider::points_);
}

void PolygonCollider::Outline(Geometry& geometry) const { geometry.AddPolygon(points_); }

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
  type.Base<Collider>();
  type.Field("points", &EdgeCollider::points_);
}

void EdgeCollider::Outline(Geometry& geometry) const { geometry.AddLine(points_); }

}  // namespace engine
