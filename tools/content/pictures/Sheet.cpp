/*
 * Draws the frames of a sprite and packs frames into one image with a JSON index. DrawSprite runs
 * the picture once per frame and gathers canvas, pivot, border, lamps and words. Pack stores equal
 * canvases once, tries several sheet widths with the skyline packer and keeps the layout of least
 * area. Coordinates within a frame count from its top left corner, so whatever moves that corner
 * must move the pivot and words as well.
 */
#include "pictures/Sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "pictures/Image.h"

namespace content::pictures {
namespace {

// Takes commas and spaces alike and stops at the first thing that is not a whole number; callers
// check the count.
std::vector<int> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<int>(stream), {}};
}

// Names are tried before numbers. y runs downwards and "bottom" lies just past the last row: 8,24
// on a canvas of 16 by 24.
Point PivotOf(const std::string& text, const Canvas& canvas) {
  const int w = canvas.width, h = canvas.height;
  const std::map<std::string, Point> named = {
      {"bottom", {w / 2, h}}, {"centre", {w / 2, h / 2}}, {"center", {w / 2, h / 2}}, {"top", {w / 2, 0}},
      {"left", {0, h / 2}},   {"right", {w, h / 2}},      {"bottom-left", {0, h}},    {"top-left", {0, 0}}};
  if (named.contains(text)) return named.at(text);
  const std::vector<int> numbers = Numbers(text);
  if (numbers.size() != 2)
    throw PictureError("a pivot is X,Y or bottom, centre, top, left, right, bottom-left or top-left");
  return {numbers[0], numbers[1]};
}

std::vector<int> BorderOf(const std::string& text) {
  std::vector<int> border = Numbers(text);
  // One number serves all four sides. An empty text stays an empty border, which Pack leaves out
  // of the index.
  if (border.size() == 1) border.resize(4, border.front());
  if (!text.empty() && border.size() != 4) throw PictureError("a slice is one number or LEFT,TOP,RIGHT,BOTTOM");
  return border;
}

}  // namespace

void Frame::Trim() {
  // Starts inside out, so the first pixel found sets both corners; if `last` is still negative
  // afterwards, the frame was blank.
  Point first{canvas.width, canvas.height}, last{-1, -1};
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.At(x, y).kind == Pixel::Kind::Clear) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  // A blank frame becomes a single pixel at the old corner rather than a canvas without size.
  if (last.x < 0) first = last = {};
  Canvas trimmed(last.x - first.x + 1, last.y - first.y + 1);
  trimmed.Stamp(canvas, -first.x, -first.y);
  for (Words& each : words) each = {each.left - first.x, each.top - first.y, each.width, each.height};
  canvas = std::move(trimmed);
  // Has to wait for the new canvas, as it cuts to the current size.
  CutWords();
  pivot = {pivot.x - first.x, pivot.y - first.y};
}

// Clips the words to the canvas and drops those wholly outside: left -3 with width 10 becomes left
// 0 with width 7.
void Frame::CutWords() {
  std::vector<Words> kept;
  for (const Words& each : words) {
    const int left = std::max(each.left, 0), top = std::max(each.top, 0);
    const int right = std::min(each.left + each.width, canvas.width);
    const int bottom = std::min(each.top + each.height, canvas.height);
    if (right > left && bottom > top) kept.push_back({left, top, right - left, bottom - top});
  }
  words = std::move(kept);
}

Sprite DrawSprite(const Library& library, const Picture& picture) try {
  Sprite sprite{&picture, {}, {}};
  // The number of frames is known only once a drawing has given its parameters, so the loop starts
  // with one and reads the count anew each time. At least one frame is therefore drawn, on which
  // SceneryTemplate relies.
  for (int frame = 0, count = 1; frame < count; ++frame) {
    Drawing drawing = Draw(library, picture, {{"f", frame}});
    const auto get = [&](const char* key, Value otherwise) {
      return drawing.parameters.contains(key) ? drawing.parameters.at(key) : otherwise;
    };
    count = get("frames", 1).Whole();
    // Reckoned before the canvas is moved into the frame, as the named pivots depend on its size.
    const Point pivot = PivotOf(get("pivot", std::string("bottom")).Text(), drawing.canvas);
    sprite.frames.push_back({count > 1 ? fmt::format("{}.{}", picture.Name(), frame) : picture.Name(),
                             std::move(drawing.canvas), pivot, BorderOf(get("slice", std::string()).Text()),
                             std::move(drawing.lamps), std::move(drawing.words)});
    sprite.frames.back().CutWords();
    // Moved last, since `get` reads them until then. The sprite ends up with the parameters of its
    // last frame.
    sprite.parameters = std::move(drawing.parameters);
  }
  return sprite;
} catch (const PictureError& error) {
  throw error.At(picture.file, picture.source.line);
}

namespace {

/// Bottom-left packing on a skyline: each rectangle goes where its top ends lowest, and leftmost among equals.
class Skyline {
 public:
  explicit Skyline(int width) : width_(width), segments_{{0, 0, width}} {}

  /// Where a rectangle of this size goes, or nothing if it is wider than the sheet.
  std::optional<Point> Place(int width, int height) {
    std::optional<Point> best;
    for (const Segment& start : segments_) {
      // The segments run from left to right, so the later ones would not fit either.
      if (start.x + width > width_) break;
      // The rectangle rests on whichever segment beneath it reaches furthest.
      int y = 0;
      for (const Segment& under : segments_) {
        if (under.x + under.width > start.x && under.x < start.x + width) y = std::max(y, under.y);
      }
      // Strictly less, so the leftmost of equal places is kept.
      if (!best || y + height < best->y + height) best = Point{start.x, y};
    }
    if (best) Raise(best->x, width, best->y + height);
    return best;
  }

 private:
  // A stretch of the sheet that is taken down to row y. Together the segments span the full width
  // from left to right without gaps or overlaps.
  struct Segment {
    int x, y, width;
  };

  // Replaces the skyline under a placed rectangle and keeps what sticks out on either side:
  // raising x 3 to 7 in a segment from 0 to 10 leaves 0 to 3 and 7 to 10.
  void Raise(int x, int width, int y) {
    std::vector<Segment> raised;
    for (const Segment& segment : segments_) {
      const int end = segment.x + segment.width;
      if (segment.x < x) raised.push_back({segment.x, segment.y, std::min(end, x) - segment.x});
      if (end > x + width)
        raised.push_back({std::max(segment.x, x + width), segment.y, end - std::max(segment.x, x + width)});
    }
    raised.push_back({x, y, width});
    std::ranges::sort(raised, {}, &Segment::x);
    segments_.clear();
    for (const Segment& segment : raised) {
      // Joins neighbours of equal height, which keeps the list short.
      if (!segments_.empty() && segments_.back().y == segment.y) {
        segments_.back().width += segment.width;
      } else {
        segments_.push_back(segment);
      }
    }
  }

  int width_;
  std::vector<Segment> segments_;
};

// The corners are in the order in which the canvases were given; the size leaves out the gap at
// the right and bottom edges.
struct Layout {
  std::vector<Point> corners;
  int width = 0, height = 0;
};

Layout LayOut(std::span<const Canvas* const> canvases, int width, int gap) {
  // Each canvas claims a gap to its right and below. The extra width lets the last gap hang over
  // the edge, so a canvas as wide as the sheet still fits.
  Skyline skyline(width + gap);
  Layout layout;
  for (const Canvas* canvas : canvases) {
    // Place finds nothing for a canvas wider than the sheet, so the width must be at least that of
    // the widest, as Pack sees to.
    const Point corner = *skyline.Place(canvas->width + gap, canvas->height + gap);
    layout.corners.push_back(corner);
    layout.width = std::max(layout.width, corner.x + canvas->width);
    layout.height = std::max(layout.height, corner.y + canvas->height);
  }
  return layout;
}

}  // namespace

Atlas Pack(std::span<const Frame> frames, const Palette& palette) {
  constexpr int kGap = 1;
  // Frames with the same pixels are drawn once.
  std::vector<const Canvas*> distinct;
  std::vector<std::size_t> placeOf;
  for (const Frame& frame : frames) {
    const auto same = std::ranges::find_if(distinct, [&](const Canvas* other) {
      return other->width == frame.canvas.width && other->pixels == frame.canvas.pixels;
    });
    // Taken before the push: for a new canvas the distance to the end is the index that it is
    // about to get.
    placeOf.push_back(static_cast<std::size_t>(same - distinct.begin()));
    if (same == distinct.end()) distinct.push_back(&frame.canvas);
  }
  // A copy is sorted, because placeOf holds indices into the unsorted list.
  std::vector<const Canvas*> tallestFirst = distinct;
  std::ranges::stable_sort(tallestFirst, [](const Canvas* a, const Canvas* b) {
    return std::pair(a->height, a->width) > std::pair(b->height, b->width);
  });

  // The narrowest sheet that holds the widest frame, and a few wider ones: the smallest wins.
  double area = 0;
  int widest = 1;
  for (const Canvas* canvas : distinct) {
    area += static_cast<double>(canvas->width + kGap) * (canvas->height + kGap);
    widest = std::max(widest, canvas->width);
  }
  std::optional<Layout> best;
  for (const double share : {0.8, 1.0, 1.2, 1.5, 2.0}) {
    // Widths around the side of a square of the total area: for 400 they are 16, 20, 24, 30 and
    // 40, but never below the widest frame.
    const int width = std::max(widest, static_cast<int>(std::sqrt(area) * share));
    Layout layout = LayOut(tallestFirst, width, kGap);
    if (!best || static_cast<double>(layout.width) * layout.height < static_cast<double>(best->width) * best->height) {
      best = std::move(layout);
    }
  }

  std::map<const Canvas*, Point> corners;
  for (std::size_t i = 0; i < tallestFirst.size(); ++i) corners[tallestFirst[i]] = best->corners[i];
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    // Frames with equal pixels share a rectangle, yet each has an entry with its own name, pivot,
    // border and words.
    const Canvas& canvas = *distinct[placeOf[i]];
    const Point corner = corners.at(&canvas);
    std::string extra = frame.border.empty() ? "" : fmt::format(R"(,"border":[{}])", fmt::join(frame.border, ","));
    std::vector<std::string> words;
    for (const Words& each : frame.words)
      words.push_back(fmt::format("[{},{},{},{}]", each.left, each.top, each.width, each.height));
    if (!words.empty()) extra += fmt::format(R"(,"words":[{}])", fmt::join(words, ","));
    entries.push_back(fmt::format(R"({:?}:{{"rect":[{},{},{},{}],"pivot":[{},{}]{}}})", frame.name, corner.x, corner.y,
                                  canvas.width, canvas.height, frame.pivot.x, frame.pivot.y, extra));
  }
  Image image(std::max(best->width, 1), std::max(best->height, 1));
  for (const Canvas* canvas : distinct) image.Blend({*canvas, palette}, corners.at(canvas).x, corners.at(canvas).y);
  return {image.Png(), fmt::format(R"({{"frames":{{{}}}}})", fmt::join(entries, ","))};
}

}  // namespace content::pictures
