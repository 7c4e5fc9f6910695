/*
 * Keeps the enabled colliders in a Box2D tree, moves the bodies in the physics phase and reports
 * which triggers were entered or left. Step brings the tree up to date, simulates the bodies in
 * turn and then compares contacts only for colliders whose version changed. A contact is listed in
 * touching_ on both sides, so both lists change together. Tell queues the callbacks, which may
 * themselves add or remove colliders.
 */
#include "engine/physics/Space.h"

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Lets a lambda serve as the callback object that Box2D's tree asks for.
template <class F>
struct TreeVisitor {
  F visit;
  // Answering true keeps the query going through the rest of the tree.
  bool QueryCallback(int proxy) { return visit(proxy), true; }
  float RayCastCallback(const b2RayCastInput& ray, int proxy) { return visit(ray, proxy); }
};

}  // namespace

Space::Space() {
  World::Current().OnPhase(Phase::Physics, [this] { Step(); });
}

void Space::Add(Collider& collider) {
  collider.proxy_ = tree_.CreateProxy(collider.InWorld().Bounds(), &collider);
  // Any version but the current one, so that the next step finds its first contacts.
  collider.testedVersion_ = collider.Version() - 1;
  colliders_.push_back(&collider);
}

void Space::Remove(Collider& collider) {
  // With proxy_ null, AreInContact answers false, so a step that still lists this collider in
  // changed_ gives it no new contact.
  tree_.DestroyProxy(std::exchange(collider.proxy_, b2_nullNode));
  std::erase(colliders_, &collider);
  while (!collider.touching_.empty()) Separate(collider, *collider.touching_.front());
}

void Space::Step() {
  changed_.clear();
  // Done before any body moves, so that the bodies find solids in the places game logic gave them.
  for (Collider* collider : colliders_) Track(*collider);
  for (Body* body : bodies_) {
    const Vec2 before = body->Position();
    body->Simulate(Time::Delta());
    if (body->Position() == before) continue;
    // Tracked at once rather than after the loop, so that the next body meets this one where it
    // now stands. Colliders on child objects move along; disabled ones have no proxy to move.
    for (const auto& collider : body->object.GetAllInChildren<Collider>()) {
      if (collider->proxy_ != b2_nullNode) Track(*collider);
    }
  }
  // All exits come first: whoever steps from one zone into the next ends up in the second.
  for (Collider* collider : changed_) EndStaleContacts(*collider);
  for (Collider* collider : changed_) BeginNewContacts(*collider);
}

void Space::Track(Collider& collider) {
  const std::uint32_t version = collider.Version();
  if (std::exchange(collider.testedVersion_, version) == version) return;
  tree_.MoveProxy(collider.proxy_, collider.InWorld().Bounds(), b2Vec2(0, 0));
  changed_.push_back(&collider);
}

void Space::EndStaleContacts(Collider& collider) {
  // Searched afresh after each, because a callback may end any other.
  const auto isStale = [&](const Collider* other) { return !AreInContact(collider, *other); };
  for (;;) {
    const auto stale = std::ranges::find_if(collider.touching_, isStale);
    if (stale == collider.touching_.end()) return;
    Separate(collider, **stale);
  }
}

void Space::BeginNewContacts(Collider& collider) {
  // An earlier callback may have disabled this collider since it was tracked.
  if (collider.proxy_ == b2_nullNode) return;
  for (Collider* other : Near(collider.InWorld().Bounds())) {
    // Near also finds the collider itself, which AreInContact refuses because both share an
    // object. It returns a copy, so callbacks may change the tree during this loop.
    if (std::ranges::count(collider.touching_, other) || !AreInContact(collider, *other)) continue;
    // Both lists are filled before anyone is told, so a callback that disables either collider
    // finds the contact and ends it.
    collider.touching_.push_back(other);
    other->touching_.push_back(&collider);
    Tell(collider, *other, &Component::OnTriggerEnter);
  }
}

bool Space::AreInContact(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) && &a.object != &b.object && a.proxy_ != b2_nullNode && b.proxy_ != b2_nullNode &&
         a.InWorld().Overlaps(b.InWorld());
}

void Space::Separate(Collider& a, Collider& b) {
  std::erase(a.touching_, &b);
  std::erase(b.touching_, &a);
  Tell(a, b, &Component::OnTriggerExit);
}

void Space::Tell(Collider& a, Collider& b, void (Component::*callback)(Collider&)) {
  messages_.push_back({&a, &b, callback});
  messages_.push_back({&b, &a, callback});
  // What a callback causes waits its turn, so that nobody hears of an exit before the enter that it ends.
  if (std::exchange(delivering_, true)) return;
  // Also delivers what callbacks append meanwhile. If the first enter callback disables its
  // collider, the exits line up behind the second enter.
  for (; !messages_.empty(); messages_.pop_front()) {
    const Message message = messages_.front();
    for (Component* component : message.receiver->object.Components()) {
      if (component->IsDestroyed() || !component->WasCreated()) continue;
      Guarded(*component, [&] { (component->*message.callback)(*message.other); });
    }
  }
  delivering_ = false;
}

std::vector<Collider*> Space::Near(const b2AABB& area) const {
  std::vector<Collider*> found;
  const auto collect = [&](int proxy) { found.push_back(static_cast<Collider*>(tree_.GetUserData(proxy))); };
  TreeVisitor<decltype(collect)> visitor{collect};
  tree_.Query(&visitor, area);
  // The tree's own order depends on how it was built; sorting by serial makes the results and the
  // order of callbacks repeatable.
  std::ranges::sort(found, {}, &Collider::Serial);
  return found;
}

std::optional<RayHit> Space::Cast(Vec2 from, Vec2 to, const ColliderFilter& filter) const {
  std::optional<RayHit> nearest;
  // Box2D's tree does not accept a ray without length.
  if (from == to) return nearest;
  const auto shorten = [&](const b2RayCastInput& ray, int proxy) {
    auto& collider = *static_cast<Collider*>(tree_.GetUserData(proxy));
    const auto hit = !filter || filter(collider) ? collider.InWorld().Cast(ray) : std::nullopt;
    // Returning the current fraction leaves the ray as it is, so a miss or a filtered collider
    // hides nothing behind it.
    if (!hit) return ray.maxFraction;
    nearest = {collider, Lerp(from, to, hit->fraction), FromBox2d(hit->normal)};
    // Cuts the ray at the hit, so a later hit can only be as near or nearer. From (0, 0) to (8,
    // 0), fraction 0.25 puts the point at (2, 0).
    return hit->fraction;
  };
  TreeVisitor<decltype(shorten)> visitor{shorten};
  tree_.RayCast(&visitor, {ToBox2d(from), ToBox2d(to), 1});
  return nearest;
}

}  // namespace engine
