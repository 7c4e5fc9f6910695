/*
 * Turns boxes, circles, outlines and lines into Box2D shapes that already stand in world
 * coordinates, which is why the tests pass an identity transform. Begin must come first, as it
 * fixes the object and the offset; Add then collects the pieces and grows their common bounds.
 * Overlaps tries those bounds before it compares pieces.
 */
#include "engine/physics/Geometry.h"

namespace engine {
namespace {

const b2Transform kIdentity{b2Vec2(0, 0), b2Rot(0)};
constexpr float kSmallestArea = 1e-6f;

/// Positive where the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return b2Cross(ToBox2d(b - a), ToBox2d(c - b)); }

// Holds only for corners in counterclockwise order. A point on an edge counts as inside.
bool IsInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
}

// The turns of the fan around the first point add up to twice the signed area, so a concave
// outline is judged rightly too.
bool IsClockwise(std::span<const Vec2> outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  return area < 0;
}

}  // namespace

void Geometry::Begin(const Object& object, Vec2 offset) {
  object_ = &object;
  offset_ = offset;
  pieces_.clear();
  bounds_ = {Placed({0, 0}), Placed({0, 0})};
  fillsBounds_ = false;
}

void Geometry::AddBox(Vec2 size) {
  const Vec2 half = size / 2.f;
  AddConvex({-half, {half.x, -half.y}, half, {-half.x, half.y}});
  // Set after AddConvex, because Add clears the flag. A flat box adds no piece, and any piece
  // added later clears the flag again.
  fillsBounds_ = pieces_.size() == 1 && object_->Rotation() == 0;
}

void Geometry::AddCircle(Vec2 centre, float radius) {
  const Vec2 scale = glm::abs(object_->Scale());
  b2CircleShape circle;
  circle.m_p = Placed(centre);
  // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
  // gives 1.5.
  circle.m_radius = radius * std::max(scale.x, scale.y);
  Add(circle);
}

void Geometry::AddPolygon(std::span<const Vec2> outline) {
  // Ear clipping: cut off corners that hold no other point until nothing is left.
  std::vector<Vec2> rest(outline.begin(), outline.end());
  if (IsClockwise(rest)) std::ranges::reverse(rest);
  for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    const Vec2 a = rest[(i + rest.size() - 1) % rest.size()], b = rest[i], c = rest[(i + 1) % rest.size()];
    const auto blocks = [&](Vec2 point) {
      return point != a && point != b && point != c && IsInTriangle(point, a, b, c);
    };
    const float turn = Turn(a, b, c);
    // An inward corner is passed over. A straight one, with turn 0, is cut without a search, and
    // AddConvex drops its flat triangle.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(rest, blocks))) {
      ++i;
      continue;
    }
    AddConvex({a, b, c});
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    // The cut may have freed a corner passed over before. A square takes two cuts; where no corner
    // can be cut, i reaches the end and the loop stops.
    i = 0;
  }
}

void Geometry::AddLine(std::span<const Vec2> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(Placed(points[i - 1]), Placed(points[i]));
    edge.m_radius = 0;
    Add(edge);
  }
}

void Geometry::AddConvex(std::initializer_list<Vec2> corners) {
  // Filled in by hand: b2PolygonShape::Set searches for a hull, and gives the shape a skin that would lift what rests
  // on it.
  b2PolygonShape polygon;
  polygon.m_radius = 0;
  for (const Vec2& corner : corners) polygon.m_vertices[polygon.m_count++] = Placed(corner);

  const std::span vertices(polygon.m_vertices, corners.size());
  const float turn = b2Cross(vertices[1] - vertices[0], vertices[2] - vertices[1]);
  if (std::abs(turn) < kSmallestArea) return;
  // A mirroring scale makes the corners run clockwise, but the normals below point outwards only
  // for counterclockwise ones.
  if (turn < 0) std::ranges::reverse(vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    polygon.m_normals[i] = b2Cross(vertices[(i + 1) % vertices.size()] - vertices[i], 1.f);
    polygon.m_normals[i].Normalize();
  }
  Add(polygon);
}

void Geometry::Add(const Piece& piece) {
  b2AABB box;
  ShapeOf(piece).ComputeAABB(&box, kIdentity, 0);
  // Replaces the bare point from Begin, which would otherwise stretch the bounds to the offset.
  if (pieces_.empty()) bounds_ = box;
  bounds_.Combine(box);
  pieces_.push_back(piece);
  fillsBounds_ = false;
}

const b2Shape& Geometry::ShapeOf(const Piece& piece) {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

bool Geometry::Overlaps(const Geometry& other) const {
  if (!b2TestOverlap(bounds_, other.bounds_)) return false;
  if (fillsBounds_ && other.fillsBounds_) return true;
  return std::ranges::any_of(pieces_, [&](const Piece& own) {
    return std::ranges::any_of(other.pieces_, [&](const Piece& theirs) {
      return b2TestOverlap(&ShapeOf(own), 0, &ShapeOf(theirs), 0, kIdentity, kIdentity);
    });
  });
}

bool Geometry::Contains(Vec2 point) const {
  return std::ranges::any_of(pieces_,
                             [&](const Piece& piece) { return ShapeOf(piece).TestPoint(kIdentity, ToBox2d(point)); });
}

std::optional<b2RayCastOutput> Geometry::Cast(b2RayCastInput ray) const {
  // From within, the ray would hit the seams between the pieces.
  if (Contains(FromBox2d(ray.p1))) return std::nullopt;
  std::optional<b2RayCastOutput> nearest;
  for (const Piece& piece : pieces_) {
    b2RayCastOutput hit;
    if (!ShapeOf(piece).RayCast(&hit, ray, kIdentity, 0)) continue;
    nearest = hit;
    // With the ray shortened, a later piece answers only if it is hit no further away.
    ray.maxFraction = hit.fraction;
  }
  return nearest;
}

}  // namespace engine
