// A world's enabled colliders and bodies. Each frame it moves the bodies and then looks for new and ended contacts,
// but only around colliders that have changed. Private to this folder.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <deque>

#include "engine/physics/Body.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Queries.h"

namespace engine {

class Space {
 public:
  Space();

  void Add(Collider& collider);
  /// Ends the collider's contacts at once.
  void Remove(Collider& collider);
  void Add(Body& body) { bodies_.push_back(&body); }
  void Remove(Body& body) { std::erase(bodies_, &body); }

  std::vector<Collider*> Near(const b2AABB& area) const;
  std::optional<RayHit> Cast(Vec2 from, Vec2 to, const ColliderFilter& filter) const;

 private:
  struct Message {
    Collider* receiver;
    Collider* other;
    void (Component::*callback)(Collider&);
  };

  void Step();
  /// Brings the collider's place in the tree up to date and notes it as changed, if it has.
  void Track(Collider& collider);
  void EndStaleContacts(Collider& collider);
  void BeginNewContacts(Collider& collider);
  static bool AreInContact(const Collider& a, const Collider& b);
  void Separate(Collider& a, Collider& b);
  void Tell(Collider& a, Collider& b, void (Component::*callback)(Collider&));

  b2DynamicTree tree_;
  std::vector<Collider*> colliders_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> changed_;
  std::deque<Message> messages_;
  bool delivering_ = false;
};

}  // namespace engine
