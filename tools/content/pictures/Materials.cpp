/*
 * Turns a material's name and its evaluated arguments into a function that answers a pixel for one
 * spot of a shape. MakeMaterial tries the reliefs first, then the gradients, then the few names it
 * handles itself. A relief answers only a number of ramp steps, which MakeRelief adds to what the
 * base paint gives at that spot, so one material can be the base of another. The patterns keep no
 * state: their irregularity comes from the coordinates and the spot's seed.
 */
#include "pictures/Materials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace content::pictures {
namespace {

using Sizes = std::array<int, 5>;

/// A relief moves its base paint along the ramp; it answers nothing where it leaves a gap.
struct Relief {
  std::optional<int> (*steps)(const Spot&, const Sizes&);
  // In the order they are written after the colour. A 0 left here means "not given": MakeRelief
  // raises written sizes to at least 1, so Tiles and noise can read 0 as "same as the other size".
  Sizes defaults = {};
};
using Steps = std::optional<int>;

Steps Only(bool painted) { return painted ? Steps(0) : std::nullopt; }
// Takes the position on the canvas, not in the shape, so the dither of neighbouring shapes lines
// up.
double Threshold(const Spot& s) { return Dither(s.shape.left + s.x, s.shape.top + s.y); }
bool Open(const Spot& s, int dx, int dy) { return !s.shape.Covers(s.x + dx, s.y + dy); }

// The order decides the corners: a pixel open both above and to the right is lit, not dark. The
// last line answers 1 on the left edge and 0 inside.
Steps Bevel(const Spot& s, const Sizes&) {
  if (Open(s, 0, -1)) return 1;
  if (Open(s, 0, 1) || Open(s, 1, 0)) return -1;
  return Open(s, -1, 0);
}

// With a width of 10 and upright, columns 0 to 9 move by 0, 1, 1, 1, 0, 0, -1, -1, -1, -2.
Steps Tube(const Spot& s, bool upright) {
  const double across = upright ? (s.x + 0.5) / s.shape.width : (s.y + 0.5) / s.shape.height;
  if (across > 0.88) return -2;
  if (across > 0.62) return -1;
  return across > 0.14 && across < 0.38;
}

Steps Ball(const Spot& s, const Sizes&) {
  // Measured in fractions of the shape from a highlight up and left of its middle, so the shading
  // stretches with an oval.
  const double away = std::hypot((s.x + 0.5) / s.shape.width - 0.36, (s.y + 0.5) / s.shape.height - 0.3);
  const double level = away + (Threshold(s) - 0.5) * 0.06;
  return level < 0.2 ? 1 : level < 0.48 ? 0 : level < 0.66 ? -1 : -2;
}

Steps Brick(const Spot& s, const Sizes& n) {
  // Odd rows shift by half a brick: at 8 by 4, even rows have their upright joints at x 7 and 15,
  // odd rows at 3 and 11.
  const int row = s.y / n[1], x = s.x + row % 2 * (n[0] / 2);
  const double tone = Hash(x / n[0], row, s.seed);
  // Joints fade out in patches, which keeps a large wall calm.
  const bool worn = SmoothNoise(s.x / 19.0, s.y / 11.0, s.seed) > 0.62;
  // A joint belongs to the brick on its left or above it, so the tone of that brick decides
  // whether a worn joint vanishes.
  if (s.y % n[1] == n[1] - 1 || x % n[0] == n[0] - 1) return worn && tone > 0.25 ? 0 : -1;
  if (tone > 0.9) return s.y % n[1] == 0;
  return tone < 0.05 ? -1 : 0;
}

Steps Panels(const Spot& s, const Sizes& n) {
  const int x = s.x % n[0], y = s.y % n[1];
  const double tone = Hash(s.x / n[0], s.y / n[1], s.seed);
  if (x == n[0] - 1 || y == n[1] - 1) return -1;
  // The lit part of the top edge differs per panel: a tone of 0.5 lights the first 12 of 24
  // pixels.
  if (y == 0) return x < tone * n[0];
  if ((x == 1 || x == n[0] - 3) && (y == 2 || y == n[1] - 3)) return -1;
  // Slits on a few panels: at 24 by 16 they fill rows 4, 6, 8 and 10, from x 4 to 18.
  return tone < 0.12 && y > 3 && y < n[1] - 4 && x > 3 && x < n[0] - 5 && y % 2 == 0 ? -1 : 0;
}

Steps Tiles(const Spot& s, const Sizes& n) {
  const int height = n[1] ? n[1] : n[0];
  if (s.x % n[0] == n[0] - 1 || s.y % height == height - 1) return -1;
  const double tone = Hash(s.x / n[0], s.y / height, s.seed);
  return tone < 0.04 ? -1 : tone > 0.8 && s.y % height == 0;
}

Steps Planks(int along, int across, int width, uint32_t seed) {
  const int plank = across / width;
  // The shift depends on the plank alone, so its end joints stay 40 pixels apart while those of
  // its neighbours fall elsewhere.
  const int shifted = along + static_cast<int>(Hash(plank, 0, seed) * 40);
  if (across % width == width - 1 || shifted % 40 == 0) return -1;
  const double grain = SmoothNoise(shifted / 9.0, across, seed);
  return grain > 0.86 ? 1 : grain < 0.1 ? -1 : 0;
}

/// Irregular cells, each lit from the upper left: boulders or clumps of leaves.
struct Cell {
  double lit;     ///< Positive on the side that faces the light.
  double border;  ///< Distance from the next cell.
  double tone;
};
Cell CellAt(double x, double y, uint32_t seed) {
  double nearest = 9, second = 9;
  Cell cell{};
  for (int i = 0; i < 9; ++i) {
    const int column = static_cast<int>(x) + i % 3 - 1, row = static_cast<int>(y) + i / 3 - 1;
    const double dx = x - column - Hash(column, row, seed), dy = y - row - Hash(column, row, seed + 1);
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Must come before `nearest` changes. With nearest 0.5 and second 0.9, a distance of 0.3 makes
    // second 0.5 and then nearest 0.3, which leaves a border of 0.2.
    second = std::min(second, std::max(distance, nearest));
    if (distance >= nearest) continue;
    nearest = distance;
    cell = {.lit = -dx * 0.4 - dy, .border = 0, .tone = Hash(column, row, seed + 2)};
  }
  cell.border = second - nearest;
  return cell;
}

Steps Rock(const Spot& s, const Sizes& n) {
  const Cell cell = CellAt(s.x / (n[0] * 1.5), s.y / static_cast<double>(n[0]), s.seed);
  if (cell.border * n[0] < 1.1 && cell.lit < 0.2) return -1;
  if (cell.lit > 0.25 && cell.border * n[0] < 3 && cell.tone > 0.45) return 1;
  // The limit for shade runs from -0.62 to -0.22 with the cell's tone, so some boulders are darker
  // than others.
  return cell.lit + (Threshold(s) - 0.5) * 0.2 < -0.62 + cell.tone * 0.4 ? -1 : 0;
}

Steps Leaves(const Spot& s, const Sizes& n) {
  const Cell cell = CellAt(s.x / (n[0] * 1.2), s.y / static_cast<double>(n[0]), s.seed);
  const bool rim = Open(s, -2, 0) || Open(s, 2, 0) || Open(s, 0, -2) || Open(s, 0, 2);
  // Gaps between cells within two pixels of the outline stay unpainted, which makes the silhouette
  // ragged.
  if (rim && cell.border < 0.22) return std::nullopt;
  const double light = cell.lit * 1.5 + 0.7 - 1.7 * s.y / s.shape.height + (cell.tone - 0.5) * 0.6;
  return std::clamp(static_cast<int>(std::lround(light)), -2, 1);
}

Steps Windows(const Spot& s, const Sizes& n) {
  const auto [percent, width, height, gapX, gapY] = n;
  const int column = s.x / (width + gapX), row = s.y / (height + gapY);
  if (s.x % (width + gapX) >= width || s.y % (height + gapY) >= height) return std::nullopt;
  // Lit rooms come in runs along a storey.
  const double busy = SmoothNoise(column / 3.0, row, s.seed) * 2;
  // At 30 percent, noise of 0.5 makes busy 1 and lights 24 windows in 100; noise of 1 makes it 2
  // and lights 96.
  if (Hash(column, row, s.seed) * 100 >= percent * busy * busy * 0.8) return std::nullopt;
  return -static_cast<int>(Hash(column, row, s.seed + 1) * 2.4);
}

// The numbers after a function are its default sizes. "inset" can dereference the answer of Bevel
// because Bevel leaves no gaps.
const std::map<std::string_view, Relief> kReliefs = {
    {"bevel", {Bevel}},
    {"inset", {[](const Spot& s, const Sizes& n) -> Steps { return -*Bevel(s, n); }}},
    {"edge",
     {[](const Spot& s, const Sizes& n) {
        return Only(Open(s, -n[0], 0) || Open(s, n[0], 0) || Open(s, 0, -n[0]) || Open(s, 0, n[0]));
      },
      {1}}},
    {"top", {[](const Spot& s, const Sizes& n) { return Only(Open(s, 0, -n[0])); }, {1}}},
    {"bottom", {[](const Spot& s, const Sizes& n) { return Only(Open(s, 0, n[0])); }, {1}}},
    {"tube", {[](const Spot& s, const Sizes&) { return Tube(s, s.shape.height >= s.shape.width); }}},
    {"drum", {[](const Spot& s, const Sizes&) { return Tube(s, true); }}},
    {"ball", {Ball}},
    {"brick", {Brick, {8, 4}}},
    {"panels", {Panels, {24, 16}}},
    {"tiles", {Tiles, {6}}},
    {"planks", {[](const Spot& s, const Sizes& n) { return Planks(s.x, s.y, n[0], s.seed); }, {4}}},
    {"boards", {[](const Spot& s, const Sizes& n) { return Planks(s.y, s.x, n[0], s.seed); }, {5}}},
    {"slats", {[](const Spot& s, const Sizes& n) -> Steps { return -(s.y % n[0] == n[0] - 1); }, {2}}},
    {"ribs", {[](const Spot& s, const Sizes& n) -> Steps { return -(s.x % n[0] == n[0] - 1); }, {3}}},
    {"rows", {[](const Spot& s, const Sizes& n) { return Only(s.y % n[0] < n[1]); }, {2, 1}}},
    {"bars", {[](const Spot& s, const Sizes& n) { return Only(s.x % n[0] < n[1]); }, {4, 1}}},
    {"mesh",
     {[](const Spot& s, const Sizes& n) { return Only((s.x + s.y) % n[0] == 0 || (s.x - s.y) % n[0] == 0); }, {4}}},
    {"stripes", {[](const Spot& s, const Sizes& n) { return Only((s.x + s.y) / n[0] % 2 == 0); }, {3}}},
    {"checks", {[](const Spot& s, const Sizes& n) { return Only((s.x / n[0] + s.y / n[0]) % 2 == 0); }, {4}}},
    {"mix", {[](const Spot& s, const Sizes& n) { return Only(Threshold(s) * 100 < n[0]); }, {50}}},
    {"noise",
     {[](const Spot& s, const Sizes& n) {
        const int height = n[2] ? n[2] : n[1];
        const double level = n[1] == 1 && height == 1
                                 ? Hash(s.x, s.y, s.seed)
                                 : SmoothNoise(s.x / double(n[1]), s.y / double(height), s.seed) * 0.9 +
                                       Hash(s.x / 2, s.y, s.seed) * 0.1;
        return Only(level * 100 < n[0]);
      },
      {10, 1}}},
    {"rock", {Rock, {10}}},
    {"leaves", {Leaves, {4}}},
    {"windows", {Windows, {30, 2, 2, 2, 3}}},
    {"glass",
     {[](const Spot& s, const Sizes& n) -> Steps {
        const int band = (s.x + s.y + s.seed % 7) % n[0];
        return (band > 5 && band < 10) || band == 12;
      },
      {29}}},
    {"water", {[](const Spot& s, const Sizes&) -> Steps {
       // The ripples lengthen downwards: the divisor is 5 at the top and 20 at row 50.
       const double wave = SmoothNoise(s.x / (5.0 + s.y * 0.3), s.y, s.seed);
       return wave > 0.8 ? 1 : wave < 0.25 ? -1 : 0;
     }}},
};

Material MakeRelief(std::string_view name, const Relief& relief, std::span<const Value> arguments) {
  Sizes sizes = relief.defaults;
  if (arguments.empty() || arguments.size() > sizes.size() + 1)
    throw PictureError(fmt::format("{} takes a colour and then its sizes", name));
  // The reliefs divide by their sizes, so 0 must not reach them.
  for (size_t i = 1; i < arguments.size(); ++i) sizes[i - 1] = std::max(1, arguments[i].Whole());
  // Copies the paint and the sizes, since the span does not own the arguments and the material
  // outlives this call.
  return [steps = relief.steps, base = arguments[0].Paint(), sizes](const Spot& spot) {
    const Steps moved = steps(spot, sizes);
    return moved ? base(spot) + *moved : Pixel{};
  };
}

using Progress = double (*)(const Spot&);
const std::map<std::string_view, Progress> kGradients = {
    {"fade", [](const Spot& s) { return (s.y + 0.5) / s.shape.height; }},
    {"hfade", [](const Spot& s) { return (s.x + 0.5) / s.shape.width; }},
    {"radial",
     [](const Spot& s) {
       return std::hypot((2.0 * s.x + 1) / s.shape.width - 1, (2.0 * s.y + 1) / s.shape.height - 1);
     }},
};

Material MakeGradient(Progress progress, std::span<const Value> arguments) {
  if (arguments.size() < 2) throw PictureError("a gradient needs two colours or more");
  std::vector<Pixel> stops;
  for (const Value& argument : arguments) {
    const Pixel stop = argument.Colour();
    // Fills in the steps between two stops of one ramp: 1 and 4 become 1, 2, 3, 4, and the
    // gradient then gets four bands instead of two.
    while (!stops.empty() && stop.IsColour() && stops.back().IsColour() && stop.ramp == stops.back().ramp &&
           std::abs(stop.step - stops.back().step) > 1)
      stops.push_back(stops.back() + (stop.step > stops.back().step ? 1 : -1));
    stops.push_back(stop);
  }
  return [progress, stops](const Spot& spot) {
    // Flat bands with dithered seams read better than dither all over.
    constexpr double kSeam = 0.55;
    const int last = static_cast<int>(stops.size()) - 1;
    // With three stops, progress 0.5 gives 1 and stays flat, while 0.25 gives 0.5 and dithers
    // between the first two. The clamp below is needed for "radial", which passes 1 in the
    // corners.
    const auto index = std::lround(progress(spot) * last + (Threshold(spot) - 0.5) * kSeam);
    return stops[std::clamp<long>(index, 0, last)];
  };
}

/// Streaks that run down from the top, and dirt that rises from the foot.
Material Grime(int percent) {
  return [amount = percent / 100.0](const Spot& s) {
    // A length in pixels for the whole column. Squaring keeps most short: at 30 percent, a product
    // of 0.5 gives 6.75, which marks rows 0 to 5.
    const double streak = std::pow(Hash(s.x, 0, s.seed) * SmoothNoise(s.x / 9.0, 0, s.seed), 2) * 90 * amount;
    const double dirt = SmoothNoise(s.x / 7.0, 3, s.seed) * 26 * amount * (0.4 + Threshold(s));
    return s.y + 1 < streak || s.shape.height - s.y < dirt ? Pixel::Tone(-1) : Pixel{};
  };
}

}  // namespace

// Wrong arguments to a relief or gradient throw, but "on" and "behind" with other than one
// argument answer nothing, like an unknown name.
std::optional<Material> MakeMaterial(std::string_view name, std::span<const Value> arguments) {
  if (const auto relief = kReliefs.find(name); relief != kReliefs.end())
    return MakeRelief(name, relief->second, arguments);
  if (const auto gradient = kGradients.find(name); gradient != kGradients.end())
    return MakeGradient(gradient->second, arguments);
  if (name == "grime") return Grime(arguments.empty() ? 30 : arguments[0].Whole());
  if ((name == "on" || name == "behind") && arguments.size() == 1) {
    // "on" paints only where there is already a colour below, "behind" only where there is none.
    return [paint = arguments[0].Paint(), wanted = name == "on"](const Spot& spot) {
      return spot.under.IsColour() == wanted ? paint(spot) : Pixel{};
    };
  }
  return std::nullopt;
}

}  // namespace content::pictures
