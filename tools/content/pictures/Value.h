// What an expression of the picture language yields: a number, a text, a colour or a material.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "pictures/Canvas.h"
#include "pictures/Shape.h"

namespace content::pictures {

/// One pixel of a shape that is being painted.
struct Spot {
  const Shape& shape;
  int x, y;  ///< Relative to the shape's bounds.
  Pixel under;
  uint32_t seed;
};

using Material = std::function<Pixel(const Spot&)>;

struct Value : std::variant<double, std::string, Pixel, Material> {
  using variant::variant;
  Value(int number) : variant(static_cast<double>(number)) {}

  template <class T>
  const T* As() const {
    return std::get_if<T>(this);
  }
  /// Each of these throws a PictureError if the value is of another kind.
  double Number() const;
  int Whole() const;
  std::string Text() const;
  Pixel Colour() const;
  Material Paint() const;

  /// False for 0, "" and `clear`.
  bool IsTrue() const;
};

using Variables = std::map<std::string, Value, std::less<>>;

void Fill(Canvas& canvas, const Shape& shape, const Material& material, uint32_t seed);

}  // namespace content::pictures
