// A shape on an object. Where one of two overlapping colliders is a trigger, the components of both objects hear of it
// through OnTriggerEnter and OnTriggerExit; any other collider is a solid that dynamic bodies cannot enter.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Geometry;

class Collider : public Component {
 public:
  ~Collider() override;
  static void Describe(Type<Collider>& type);

  /// Set this before the collider is enabled.
  bool isTrigger = false;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { Reshape(offset_, offset); }

  /// These are in world coordinates and answer for a disabled collider too.
  Rect Bounds() const;
  bool Contains(Vec2 point) const;

 protected:
  Collider();

  /// Adds the shape, in coordinates relative to the offset.
  virtual void Outline(Geometry& geometry) const = 0;

  template <class V>
  void Reshape(V& dimension, const V& value) {
    if (dimension == value) return;
    dimension = value;
    ++shapeVersion_;
  }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Space;

  /// Differs from its last value whenever the shape or its place may have changed.
  std::uint32_t Version() const { return object.TransformVersion() + shapeVersion_; }
  const Geometry& InWorld() const;

  Vec2 offset_{0, 0};
  std::uint32_t shapeVersion_ = 0;
  mutable std::uint32_t geometryVersion_ = 0;
  std::unique_ptr<Geometry> geometry_;

  /// What the space keeps of an enabled collider.
  int proxy_ = -1;
  std::uint32_t testedVersion_ = 0;
  std::vector<Collider*> touching_;
};

}  // namespace engine
