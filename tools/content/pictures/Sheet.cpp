#include "pictures/Sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "pictures/Image.h"

namespace content::pictures {
namespace {

std::vector<int> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<int>(stream), {}};
}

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
  if (border.size() == 1) border.resize(4, border.front());
  if (!text.empty() && border.size() != 4) throw PictureError("a slice is one number or LEFT,TOP,RIGHT,BOTTOM");
  return border;
}

}  // namespace

void Frame::Trim() {
  Point first{canvas.width, canvas.height}, last{-1, -1};
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.At(x, y).kind == Pixel::Kind::Clear) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  if (last.x < 0) first = last = {};
  Canvas trimmed(last.x - first.x + 1, last.y - first.y + 1);
  trimmed.Stamp(canvas, -first.x, -first.y);
  canvas = std::move(trimmed);
  pivot = {pivot.x - first.x, pivot.y - first.y};
}

Sprite DrawSprite(const Library& library, const Picture& picture) try {
  Sprite sprite{&picture, {}, {}};
  for (int frame = 0, count = 1; frame < count; ++frame) {
    Drawing drawing = Draw(library, picture, {{"f", frame}});
    const auto get = [&](const char* key, Value otherwise) {
      return drawing.parameters.contains(key) ? drawing.parameters.at(key) : otherwise;
    };
    count = get("frames", 1).Whole();
    const Point pivot = PivotOf(get("pivot", std::string("bottom")).Text(), drawing.canvas);
    sprite.frames.push_back({count > 1 ? fmt::format("{}.{}", picture.Name(), frame) : picture.Name(),
                             std::move(drawing.canvas), pivot, BorderOf(get("slice", std::string()).Text()),
                             std::move(drawing.lamps)});
    sprite.parameters = std::move(drawing.parameters);
  }
  return sprite;
} catch (const PictureError& error) {
  throw error.At(picture.file, picture.source.line);
}

Atlas Pack(std::span<const Frame> frames, const Palette& palette) {
  constexpr int kGap = 1;
  std::vector<const Frame*> tallestFirst;
  double area = 0;
  int width = 1;
  for (const Frame& frame : frames) {
    tallestFirst.push_back(&frame);
    area += (frame.canvas.width + kGap) * (frame.canvas.height + kGap);
    width = std::max(width, frame.canvas.width);
  }
  width = std::max(width, static_cast<int>(std::sqrt(area)));
  std::ranges::stable_sort(tallestFirst, std::greater(), [](const Frame* frame) { return frame->canvas.height; });

  std::vector<std::pair<const Canvas*, Point>> placed;
  std::vector<std::string> entries;
  Point pen;
  int height = 1;
  for (const Frame* frame : tallestFirst) {
    const Canvas& canvas = frame->canvas;
    auto place = std::ranges::find_if(placed, [&](const auto& other) {
      return other.first->width == canvas.width && other.first->pixels == canvas.pixels;
    });
    if (place == placed.end()) {
      if (pen.x + canvas.width > width) pen = {0, height + kGap};
      place = placed.emplace(placed.end(), &canvas, pen);
      height = std::max(height, pen.y + canvas.height);
      pen.x += canvas.width + kGap;
    }
    const std::string border =
        frame->border.empty() ? "" : fmt::format(R"(,"border":[{}])", fmt::join(frame->border, ","));
    entries.push_back(fmt::format(R"({:?}:{{"rect":[{},{},{},{}],"pivot":[{},{}]{}}})", frame->name, place->second.x,
                                  place->second.y, canvas.width, canvas.height, frame->pivot.x, frame->pivot.y,
                                  border));
  }
  Image image(width, height);
  for (const auto& [canvas, corner] : placed) image.Blend({*canvas, palette}, corner.x, corner.y);
  return {image.Png(), fmt::format(R"({{"frames":{{{}}}}})", fmt::join(entries, ","))};
}

}  // namespace content::pictures
