// The set of pixels that a drawing command covers, apart from what it is painted with.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace content::pictures {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class Shape {
 public:
  /// An empty shape with these bounds.
  Shape(int left, int top, int width, int height);

  /// A rectangle whose corners are cut back by `radius`.
  static Shape Rectangle(int left, int top, int width, int height, int radius = 0);
  static Shape Oval(int left, int top, int width, int height);
  static Shape Line(std::span<const Point> points, int thickness = 1);
  static Shape Polygon(std::span<const Point> points);
  /// A cable that hangs `sag` pixels below the straight line.
  static Shape Wire(Point from, Point to, int sag);
  /// Ground up to a noisy ridge line whose hills are `span` pixels wide.
  static Shape Ridge(int left, int top, int width, int height, int span, unsigned seed);
  /// Capitals five pixels high. Throws for a character that the lettering lacks.
  static Shape Text(int left, int top, std::string_view text, int scale, bool downwards);

  /// Both take coordinates relative to the bounds.
  bool Covers(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && covered[y * width + x]; }
  void Cover(int x, int y);

  int left, top, width, height;

 private:
  std::vector<char> covered;
};

}  // namespace content::pictures
