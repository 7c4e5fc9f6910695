// Vectors, colours, rectangles and the few numeric helpers that everything shares. In the world, y points up.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

// glm leaves a default-initialised vector undefined unless GLM_FORCE_CTOR_INIT is set, which the build does.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Channels run from 0 to 1; the colour of a light may exceed 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle from its corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 centre, Vec2 size) { return FromCorners(centre - size / 2.f, centre + size / 2.f); }
  /// Between two opposite corners, whichever they are.
  static Rect Spanning(Vec2 corner, Vec2 opposite) {
    return FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  /// Like Overlaps, but rectangles that only share an edge or a corner count too, as they do for triggers.
  bool Touches(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The value a fraction `t` of the way from `from` to `to`; `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Distance(float a, float b) { return std::abs(b - a); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

/// Goes at most `step` from `from` towards `to`, and never past it.
template <class T>
T MoveTowards(T from, T to, float step) {
  const float distance = Distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// Rounds to the nearest whole number, halves to the even neighbour.
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

/// Turns a vector counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float sin = std::sin(degrees * kPi / 180), cos = std::cos(degrees * kPi / 180);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace engine

template <>
struct fmt::formatter<engine::Vec2> : formatter<string_view> {
  auto format(engine::Vec2 v, format_context& out) const { return fmt::format_to(out.out(), "({}, {})", v.x, v.y); }
};
