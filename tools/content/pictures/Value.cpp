/*
 * Turns a value of the picture language into the kind that its reader asks for, or throws a
 * PictureError that tells the user what was expected. Text falls back on Whole for numbers, and
 * Whole starts from Number, so all three share the same checks. Fill then runs a material over the
 * pixels of a shape on the canvas.
 */
#include "pictures/Value.h"

#include <algorithm>
#include <cmath>

namespace content::pictures {

double Value::Number() const {
  if (const auto* number = As<double>()) return *number;
  throw PictureError("a number is needed here; check the order and count of the arguments");
}

int Value::Whole() const {
  constexpr double kLimit = 1e6, kRoundingSlack = 1e-9;
  const double number = Number();
  // Written as a negation so that NaN, for which each comparison is false, is refused too; the
  // cast below would be undefined for it.
  if (!(std::abs(number) < kLimit)) throw PictureError("this number is out of range; is something divided by zero?");
  // The slack saves products that fall just short: 0.29 * 100 is 28.999999999999996 and still
  // gives 29. Negative numbers round down, so -0.5 gives -1.
  return static_cast<int>(std::floor(number + kRoundingSlack));
}

std::string Value::Text() const {
  if (const auto* text = As<std::string>()) return *text;
  if (As<double>()) return std::to_string(Whole());
  throw PictureError("a text in double quotes is needed here");
}

Pixel Value::Colour() const {
  if (const auto* colour = As<Pixel>()) return *colour;
  throw PictureError("a plain colour such as steel2 is needed here");
}

Material Value::Paint() const {
  if (const auto* material = As<Material>()) return *material;
  if (const auto* colour = As<Pixel>()) return [colour = *colour](const Spot&) { return colour; };
  throw PictureError("a colour or material is needed here; check the order and count of the arguments");
}

bool Value::IsTrue() const {
  if (const auto* number = As<double>()) return *number != 0;
  if (const auto* text = As<std::string>()) return !text->empty();
  if (const auto* colour = As<Pixel>()) return colour->kind != Pixel::Kind::Clear;
  return true;
}

void Fill(Canvas& canvas, const Shape& shape, const Material& material, uint32_t seed) {
  // The bounds cut the shape to the canvas: with left = -3 the columns start at 3, and with left =
  // 10 on a canvas 16 wide they end before 6.
  for (int y = std::max(0, -shape.top); y < std::min(shape.height, canvas.height - shape.top); ++y) {
    for (int x = std::max(0, -shape.left); x < std::min(shape.width, canvas.width - shape.left); ++x) {
      if (!shape.Covers(x, y)) continue;
      const Point at{shape.left + x, shape.top + y};
      canvas.Paint(at.x, at.y, material({shape, x, y, canvas.At(at.x, at.y), seed}));
    }
  }
}

}  // namespace content::pictures
