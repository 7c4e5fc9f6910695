// Makes an object fall, rest on solids and ride them. Its shape is the upright box around its first solid collider.
// Whoever writes the object's position wins over the physics.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Body : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  static void Describe(Type<Body>& type);

  /// A kinematic body stays where it is put.
  bool isKinematic = false;
  Vec2 velocity{0, 0};
  float mass = 1;
  float gravityScale = 1;
  /// How hard the ground brakes a sliding body, as a share of its weight.
  float friction = 0.4f;

  /// Pushes for the length of the next frame.
  void AddForce(Vec2 force) { force_ += force; }
  bool IsGrounded() const { return bool(ground_); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Space;

  void Simulate(float seconds);
  Ref<Collider> OwnSolid() const;
  /// Where the ground stands in the frame of this object's parent, so that a shared carrier does not count twice.
  Vec2 GroundPlace() const;
  void RideGround();
  void Accelerate(float seconds);

  Vec2 force_{0, 0};
  Ref<Collider> ground_;
  /// How the last step left things.
  Vec2 groundPlace_{0, 0};
  Ref<Object> parent_;
  float height_ = 0;
};

}  // namespace engine
