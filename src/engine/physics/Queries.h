// Questions about where the enabled colliders are, triggers included. A collider that has moved in this frame is found
// in its new place from the next physics step on.
#pragma once

#include <functional>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
};

/// Which colliders a query sees. The empty filter sees all.
using ColliderFilter = std::function<bool(const Collider&)>;
ColliderFilter InLayer(int layer);

/// The first collider that the segment enters; one that it starts in does not count.
std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const ColliderFilter& filter = {});
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, const ColliderFilter& filter = {});

/// The colliders that contain the point, oldest first.
std::vector<Ref<Collider>> CollidersAt(Vec2 point, const ColliderFilter& filter = {});
/// The colliders whose bounds touch the area, oldest first.
std::vector<Ref<Collider>> CollidersNear(const Rect& area, const ColliderFilter& filter = {});

}  // namespace engine
