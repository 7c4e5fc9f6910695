#include "engine/physics/Body.h"

#include "engine/core/World.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

/// Boxes that overlap by less than this merely touch.
constexpr float kSkin = 1.f / 1024;

/// A write that changes the height by no more than this, such as a snap to the pixel grid, does not break a fall.
constexpr float kLargestNudge = 1.f / 16;

/// Sheds the rounding error of a difference of world coordinates, so that a body rests at the same height everywhere.
Vec2 Tidied(Vec2 offset) { return glm::round(offset / kSkin) * kSkin; }

/// A body's upright box on its way through one step.
struct Mover {
  Vec2 position;
  Vec2 toMin, toMax;

  Vec2 Min() const { return position + toMin; }
  Vec2 Max() const { return position + toMax; }
  bool OverlapsOn(int axis, const Rect& solid) const {
    return Min()[axis] < solid.Max()[axis] - kSkin && Max()[axis] > solid.Min()[axis] + kSkin;
  }
  /// The coordinate at which the box lies against the solid's low or high side.
  float Against(const Rect& solid, int axis, bool highSide) const {
    return highSide ? solid.Max()[axis] - toMin[axis] : solid.Min()[axis] - toMax[axis];
  }

  /// Takes the shortest way out.
  void Leave(const Rect& solid) {
    if (!OverlapsOn(0, solid) || !OverlapsOn(1, solid)) return;
    const std::array exits{Vec2(position.x, Against(solid, 1, true)), Vec2(Against(solid, 0, false), position.y),
                           Vec2(Against(solid, 0, true), position.y), Vec2(position.x, Against(solid, 1, false))};
    position = std::ranges::min(exits, {}, [&](Vec2 exit) { return Distance(exit, position); });
  }

  /// Moves along one axis until a solid is in the way, and returns that one.
  Ref<Collider> Slide(int axis, float distance, std::span<const Ref<Collider>> solids) {
    Ref<Collider> obstacle;
    if (distance == 0) return obstacle;
    const float sign = distance > 0 ? 1 : -1;
    float goal = position[axis] + distance;
    for (const auto& solid : solids) {
      const Rect bounds = solid->Bounds();
      const float stop = Against(bounds, axis, distance < 0);
      const bool isAhead = (stop - position[axis]) * sign >= -kSkin;
      if (!isAhead || (goal - stop) * sign < 0 || !OverlapsOn(1 - axis, bounds)) continue;
      goal = stop;
      obstacle = solid;
    }
    position[axis] = goal;
    return obstacle;
  }
};

}  // namespace

void Body::Describe(Type<Body>& type) {
  type.Field("isKinematic", &Body::isKinematic);
  type.Field("mass", &Body::mass);
  type.Field("gravityScale", &Body::gravityScale);
  type.Field("friction", &Body::friction);
}

void Body::OnEnabled() { PerWorld<Space>().Add(*this); }
void Body::OnDisabled() { PerWorld<Space>().Remove(*this); }

void Body::Simulate(float seconds) {
  if (isKinematic) {
    velocity = force_ = {0, 0};
    ground_ = nullptr;
    return;
  }
  if (seconds <= 0) return;
  if (Distance(object.LocalPosition().y, height_) > kLargestNudge || parent_ != object.Parent()) {
    // Someone else has lifted or dropped it: a fall begins anew from here.
    velocity.y = 0;
    ground_ = nullptr;
  }
  RideGround();
  Accelerate(seconds);

  const Vec2 step = velocity * seconds;
  if (const auto own = OwnSolid()) {
    const Rect bounds = own->Bounds();
    Mover mover{Position(), Tidied(bounds.Min() - Position()), Tidied(bounds.Max() - Position())};
    // Being pushed out of one solid may take the body as far as its own size.
    const Rect reach = Rect::Around(bounds.Centre(), 3.f * bounds.Size() + 2.f * glm::abs(step));
    const auto solids = CollidersNear(
        reach, [this](const Collider& other) { return !other.isTrigger && !other.object.IsWithin(object); });

    for (const auto& solid : solids) mover.Leave(solid->Bounds());
    if (mover.Slide(0, step.x, solids)) velocity.x = 0;
    const auto obstacle = mover.Slide(1, step.y, solids);
    if (obstacle) velocity.y = 0;
    ground_ = step.y < 0 ? obstacle : nullptr;
    if (mover.position != Position()) SetPosition(mover.position);
  } else {
    object.Translate(step);
    ground_ = nullptr;
  }

  if (ground_) groundPlace_ = GroundPlace();
  parent_ = object.Parent();
  height_ = object.LocalPosition().y;
}

Ref<Collider> Body::OwnSolid() const {
  for (const auto& collider : object.GetAll<Collider>()) {
    if (collider->IsActiveAndEnabled() && !collider->isTrigger) return collider;
  }
  return {};
}

Vec2 Body::GroundPlace() const {
  return object.Parent() ? Tidied(object.Parent()->ToLocal(ground_->Position())) : ground_->Position();
}

void Body::RideGround() {
  if (ground_ && ground_->IsActiveAndEnabled()) {
    object.SetLocalPosition(object.LocalPosition() + (GroundPlace() - groundPlace_));
  }
}

void Body::Accelerate(float seconds) {
  const float gravity = kGravity * gravityScale;
  velocity += (std::exchange(force_, {0, 0}) / mass - Vec2(0, gravity)) * seconds;
  if (ground_) velocity.x = MoveTowards(velocity.x, 0.f, friction * gravity * seconds);
}

}  // namespace engine
