/*
 * Works out which pixels a drawing command covers, as a grid of flags within bounds. Rectangles,
 * ovals and ridges put a test to each pixel; lines and lettering set pixels one by one. Polygons
 * and wires are built on Line, which takes its bounds from the points. Points are given in the
 * picture's coordinates, but Cover and the tests count from the shape's own corner, so left and
 * top are subtracted on the way.
 */
#include "pictures/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "pictures/Canvas.h"

namespace content::pictures {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kGlyphHeight = 5;

// In a glyph 3 wide, a row of 6 is binary 110 and sets the left two pixels.
struct Glyph {
  int width;
  std::array<int, kGlyphHeight> rows;  ///< The leftmost pixel is the highest bit.
};

// Small letters share the capitals. The cast to unsigned char is needed because toupper is
// undefined for negative values, which a plain char may hold. The table is static, so the
// reference stays valid.
const Glyph& GlyphOf(char letter) {
  // clang-format off
  static const std::map<char, Glyph> kGlyphs = {
      {'A', {3, {2,5,7,5,5}}}, {'B', {3, {6,5,6,5,6}}}, {'C', {3, {3,4,4,4,3}}}, {'D', {3, {6,5,5,5,6}}},
      {'E', {3, {7,4,6,4,7}}}, {'F', {3, {7,4,6,4,4}}}, {'G', {3, {3,4,5,5,3}}}, {'H', {3, {5,5,7,5,5}}},
      {'I', {3, {7,2,2,2,7}}}, {'J', {3, {1,1,1,5,2}}}, {'K', {3, {5,5,6,5,5}}}, {'L', {3, {4,4,4,4,7}}},
      {'M', {5, {17,27,21,17,17}}}, {'N', {4, {9,13,11,9,9}}}, {'O', {3, {2,5,5,5,2}}}, {'P', {3, {6,5,6,4,4}}},
      {'Q', {3, {2,5,5,6,3}}}, {'R', {3, {6,5,6,5,5}}}, {'S', {3, {3,4,2,1,6}}}, {'T', {3, {7,2,2,2,2}}},
      {'U', {3, {5,5,5,5,7}}}, {'V', {3, {5,5,5,5,2}}}, {'W', {5, {17,17,21,21,10}}}, {'X', {3, {5,5,2,5,5}}},
      {'Y', {3, {5,5,2,2,2}}}, {'Z', {3, {7,1,2,4,7}}}, {'0', {3, {7,5,5,5,7}}}, {'1', {3, {2,6,2,2,7}}},
      {'2', {3, {6,1,2,4,7}}}, {'3', {3, {6,1,2,1,6}}}, {'4', {3, {5,5,7,1,1}}}, {'5', {3, {7,4,6,1,6}}},
      {'6', {3, {3,4,7,5,7}}}, {'7', {3, {7,1,2,2,2}}}, {'8', {3, {7,5,7,5,7}}}, {'9', {3, {7,5,7,1,6}}},
      {' ', {2, {0,0,0,0,0}}}, {'.', {1, {0,0,0,0,1}}}, {',', {2, {0,0,0,1,2}}}, {':', {1, {0,1,0,1,0}}},
      {'!', {1, {1,1,1,0,1}}}, {'?', {3, {6,1,2,0,2}}}, {'-', {3, {0,0,7,0,0}}}, {'+', {3, {0,2,7,2,0}}},
      {'/', {3, {1,1,2,4,4}}}, {'<', {3, {1,2,4,2,1}}}, {'>', {3, {4,2,1,2,4}}}, {'\'', {1, {1,1,0,0,0}}},
      {'%', {3, {5,1,2,4,5}}}, {'&', {4, {4,10,5,10,5}}}, {'=', {3, {0,7,0,7,0}}}, {'_', {3, {0,0,0,0,7}}},
      {'#', {5, {10,31,10,31,10}}}, {'*', {3, {5,2,5,0,0}}}, {'(', {2, {1,2,2,2,1}}}, {')', {2, {2,1,1,1,2}}}};
  // clang-format on
  const auto glyph = kGlyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (glyph == kGlyphs.end()) throw PictureError(fmt::format("the lettering has no '{}'; draw it as a grid", letter));
  return glyph->second;
}

// `covers` gets coordinates relative to the bounds. With a width or height of zero or less it is
// never called, so tests may divide by them.
template <class Test>
Shape Where(int left, int top, int width, int height, Test covers) {
  Shape shape(left, top, width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (covers(x, y)) shape.Cover(x, y);
  return shape;
}

}  // namespace

Shape::Shape(int left, int top, int width, int height)
    : left(left), top(top), width(std::max(width, 0)), height(std::max(height, 0)) {
  if (width > kLargestSide || height > kLargestSide)
    throw PictureError(fmt::format("a shape may be {} pixels across at most", kLargestSide));
  // The parameters hide the members here; `this->` picks the clamped sizes, as a negative one
  // would turn into a huge count.
  covered.resize(static_cast<size_t>(this->width) * this->height);
}

// Pixels outside the bounds are dropped, so callers need not clip.
void Shape::Cover(int x, int y) {
  if (x >= 0 && y >= 0 && x < width && y < height) covered[y * width + x] = true;
}

Shape Shape::Rectangle(int left, int top, int width, int height, int radius) {
  return Where(left, top, width, height, [=](int x, int y) {
    // How far the pixel lies inside the nearest corner's square, on each axis. Unless both are
    // positive it is outside the corner and covered.
    const int across = radius - std::min(x, width - 1 - x);
    const int down = radius - std::min(y, height - 1 - y);
    // The added radius / 2 softens the cut. For radius 2 the limit is 5: the corner pixel gives 4
    // + 4 and goes, its neighbour gives 1 + 4 and stays.
    return across <= 0 || down <= 0 || across * across + down * down <= radius * radius + radius / 2;
  });
}

Shape Shape::Oval(int left, int top, int width, int height) {
  return Where(left, top, width, height, [=](int x, int y) {
    // Pixel centres are mapped to -1..1 on both axes. The limit is a little under 1 for the sake
    // of small ovals: in a 3 by 3 one the corners lie at 0.943 and the limit is 0.933, so they are
    // left out rather than filling the square.
    return std::hypot((2.0 * x + 1) / width - 1, (2.0 * y + 1) / height - 1) <= 1 - 0.2 / std::min(width, height);
  });
}

// Needs at least one point. The brush is a square with its top left corner on the line, so the
// bounds grow by the thickness to the right and downwards.
Shape Shape::Line(std::span<const Point> points, int thickness) {
  const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &Point::x);
  const auto [highest, lowest] = std::ranges::minmax(points, {}, &Point::y);
  Shape shape(leftmost.x, highest.y, rightmost.x - leftmost.x + thickness, lowest.y - highest.y + thickness);
  // The first round runs from the first point to itself, so a single point still makes a dot.
  Point from = points.front();
  for (Point to : points) {
    // One step per pixel of the longer axis leaves no gaps; the minimum of 1 avoids dividing by
    // zero.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int step = 0; step <= steps; ++step) {
      const auto along = [&](int start, int end) {
        // Rounds halves up for negative coordinates too, so a line keeps its form wherever it
        // lies.
        return static_cast<int>(std::floor(start + (end - start) * step / static_cast<double>(steps) + 0.5));
      };
      for (int dot = 0; dot < thickness * thickness; ++dot)
        shape.Cover(along(from.x, to.x) - shape.left + dot % thickness,
                    along(from.y, to.y) - shape.top + dot / thickness);
    }
    from = to;
  }
  return shape;
}

Shape Shape::Polygon(std::span<const Point> points) {
  std::vector<Point> ring(points.begin(), points.end());
  // Closes the ring, so the last edge is both outlined and counted in the fill.
  ring.push_back(ring.front());
  Shape shape = Line(ring);
  for (int y = 0; y < shape.height; ++y) {
    const int row = shape.top + y;
    std::vector<double> crossings;
    for (size_t i = 1; i < ring.size(); ++i) {
      const Point a = ring[i - 1], b = ring[i];
      // An edge counts from its upper row up to but not including its lower one: from y 2 to 6,
      // rows 2 to 5. A corner shared by two edges is thus not counted twice on the way through,
      // and level edges, which would divide by zero, are skipped.
      if ((a.y > row) != (b.y > row)) crossings.push_back(a.x + (row - a.y) * double(b.x - a.x) / (b.y - a.y));
    }
    std::ranges::sort(crossings);
    // Fills between pairs of crossings: 2.4 and 5.5 cover 3 to 5. Where the polygon overlaps
    // itself, this can leave a hole.
    for (size_t i = 1; i < crossings.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(crossings[i - 1])); x <= crossings[i]; ++x)
        shape.Cover(x - shape.left, y);
  }
  return shape;
}

Shape Shape::Wire(Point from, Point to, int sag) {
  const int steps = std::clamp(std::abs(to.x - from.x), 1, kLargestSide);
  std::vector<Point> points;
  for (int step = 0; step <= steps; ++step) {
    const double t = static_cast<double>(step) / steps;
    // The last term is a parabola, zero at both ends and `sag` in the middle: a sag of 8 adds 6 at
    // a quarter of the way.
    points.push_back({static_cast<int>(std::lround(std::lerp(from.x, to.x, t))),
                      static_cast<int>(std::lround(std::lerp(from.y, to.y, t) + 4 * sag * t * (1 - t)))});
  }
  return Line(points);
}

Shape Shape::Ridge(int left, int top, int width, int height, int span, unsigned seed) {
  return Where(left, top, width, height, [=](int x, int y) {
    const double along = static_cast<double>(x) / std::max(span, 1);
    // The test depends on x through the noise alone, so each column is solid from its ridge down.
    // If the three noises were 0.5 at height 20, the limit would be 9.8 and rows 10 to 19 covered.
    return y >= height * (0.7 * SmoothNoise(along, 0, seed) + 0.2 * SmoothNoise(along * 3.1, 5, seed) +
                          0.08 * SmoothNoise(along * 9.3, 9, seed));
  });
}

Shape Shape::Text(int left, int top, std::string_view text, int scale, bool downwards) {
  constexpr int kWidestGlyph = 5;
  // Each letter adds a gap after it and the last needs none: two letters 3 wide make -1 + 4 + 4 =
  // 7.
  int length = -1;
  for (char letter : text) length += (downwards ? kGlyphHeight : GlyphOf(letter).width) + 1;
  Shape shape(left, top, (downwards ? kWidestGlyph : length) * scale, (downwards ? length : kGlyphHeight) * scale);
  int pen = 0;
  for (char letter : text) {
    const Glyph& glyph = GlyphOf(letter);
    // Downwards, narrow letters are centred in the column: 3 wide at scale 2 starts (5 - 3) * 2 /
    // 2 = 2 pixels in.
    const Point corner = downwards ? Point{(kWidestGlyph - glyph.width) * scale / 2, pen * scale} : Point{pen * scale};
    for (int y = 0; y < kGlyphHeight * scale; ++y)
      for (int x = 0; x < glyph.width * scale; ++x)
        if (glyph.rows[y / scale] >> (glyph.width - 1 - x / scale) & 1) shape.Cover(corner.x + x, corner.y + y);
    pen += (downwards ? kGlyphHeight : glyph.width) + 1;
  }
  return shape;
}

}  // namespace content::pictures
