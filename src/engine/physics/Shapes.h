// The five kinds of collider. Their dimensions are local: the object's scale and rotation apply.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { Reshape(size_, size); }

 private:
  void Outline(Geometry& geometry) const override;

  Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  float Radius() const { return radius_; }
  void SetRadius(float radius) { Reshape(radius_, radius); }

 private:
  void Outline(Geometry& geometry) const override;

  float radius_ = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { Reshape(size_, size); }

 private:
  void Outline(Geometry& geometry) const override;

  Vec2 size_{0.5f, 1};
};

/// A filled outline, which may be concave but must not cross itself.
class PolygonCollider : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(const std::vector<Vec2>& points) { Reshape(points_, points); }

 private:
  void Outline(Geometry& geometry) const override;

  std::vector<Vec2> points_;
};

/// An open line through its points, without thickness.
class EdgeCollider : public Collider {
 public:
  static void Describe(Type<EdgeCollider>& type);

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(const std::vector<Vec2>& points) { Reshape(points_, points); }

 private:
  void Outline(Geometry& geometry) const override;

  std::vector<Vec2> points_;
};

}  // namespace engine
