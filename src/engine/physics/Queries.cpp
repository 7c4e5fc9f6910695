/*
 * Answers questions about places by taking candidates from the world's Space and narrowing them by
 * filter and shape. Raycast is a Linecast of a given length, and CollidersAt is a CollidersNear
 * whose area is one point.
 */
#include "engine/physics/Queries.h"

#include "engine/core/World.h"
#include "engine/physics/Space.h"

namespace engine {

ColliderFilter InLayer(int layer) {
  return [layer](const Collider& collider) { return collider.object.Layer() == layer; };
}

std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const ColliderFilter& filter) {
  return PerWorld<Space>().Cast(from, to, filter);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, const ColliderFilter& filter) {
  // The direction's own length does not matter, but it must not be zero: (0, 5) with length 2 ends
  // 2 above the origin.
  return Linecast(origin, origin + glm::normalize(direction) * length, filter);
}

std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter) {
  auto found = CollidersNear(Rect::FromCorners(point, point), filter);
  std::erase_if(found, [&](const auto& collider) { return !collider->Contains(point); });
  return found;
}

std::vector<Ref<Collider>> CollidersNear(const Rect& area, const ColliderFilter& filter) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : PerWorld<Space>().Near(ToBox2d(area))) {
    // The tree keeps its boxes slightly enlarged, so the exact bounds are tested again.
    if ((!filter || filter(*collider)) && b2TestOverlap(ToBox2d(area), ToBox2d(collider->Bounds()))) {
      found.emplace_back(collider);
    }
  }
  return found;
}

}  // namespace engine
