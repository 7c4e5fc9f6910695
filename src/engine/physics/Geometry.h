// A collider's shape in world coordinates, cut into the convex pieces that Box2D can test. Private to this folder.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToBox2d(const Rect& rect) { return {ToBox2d(rect.Min()), ToBox2d(rect.Max())}; }

class Geometry {
 public:
  /// Empties the shape. What is added next is placed relative to this offset on this object.
  void Begin(const Object& object, Vec2 offset);
  void AddBox(Vec2 size);
  void AddCircle(Vec2 centre, float radius);
  void AddPolygon(std::span<const Vec2> outline);
  void AddLine(std::span<const Vec2> points);

  const b2AABB& Bounds() const { return bounds_; }
  /// Touching counts.
  bool Overlaps(const Geometry& other) const;
  bool Contains(Vec2 point) const;
  std::optional<b2RayCastOutput> Cast(b2RayCastInput ray) const;

 private:
  using Piece = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

  static const b2Shape& ShapeOf(const Piece& piece);
  b2Vec2 Placed(Vec2 point) const { return ToBox2d(object_->ToWorld(offset_ + point)); }
  void AddConvex(std::initializer_list<Vec2> corners);
  void Add(const Piece& piece);

  const Object* object_ = nullptr;
  Vec2 offset_{0, 0};
  std::vector<Piece> pieces_;
  b2AABB bounds_{};
  /// True for an upright box, which is what most colliders are: its bounds then say everything.
  bool fillsBounds_ = false;
};

}  // namespace engine
