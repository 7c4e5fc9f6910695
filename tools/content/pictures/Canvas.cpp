/*
 * Holds pictures as palette steps and turns them into RGBA only at the end. Paint decides how each
 * kind of pixel acts on what lies beneath, and Stamp and Emboss go through it, while Outline sets
 * pixels directly. The noise and dither functions depend on nothing but their arguments, so the
 * same source gives the same picture on each run.
 */
#include "pictures/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace content::pictures {

// Stops at the ends of the ramp: for a colour 4 + 3 gives 5, and 1 - 4 gives -1. Tones and shadows
// may go down to -6, as their step is a distance and not a place on a ramp.
Pixel Pixel::operator+(int steps) const {
  Pixel result = *this;
  // Step -1 is the darkness that all ramps share.
  const int lowest = IsColour() ? -1 : -kRampSteps;
  result.step = static_cast<int8_t>(std::clamp(step + steps, lowest, kRampSteps - 1));
  return result;
}

// The first ramp added is special, as ToRgba takes the common darkness from its step 0. Pixels
// keep the index of a ramp in 8 bits, so there is room for 256.
void Palette::Add(std::string name, const std::array<Rgba, kRampSteps>& steps) {
  ramps.push_back({std::move(name), steps});
}

// Only the last digit counts as the step: "steel2" is step 2 of "steel". "steel9" finds nothing,
// as steps end at 5.
std::optional<Pixel> Palette::Find(std::string_view name) const {
  int step = 3;
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
    step = name.back() - '0';
    name.remove_suffix(1);
  }
  const auto ramp = std::ranges::find(ramps, name, &Ramp::name);
  if (ramp == ramps.end() || step >= kRampSteps) return std::nullopt;
  return Pixel{Pixel::Kind::Colour, static_cast<uint8_t>(ramp - ramps.begin()), static_cast<int8_t>(step)};
}

Rgba Palette::ToRgba(Pixel pixel) const {
  // Needs at least one ramp, even for a clear pixel.
  const Rgba darkness = ramps.front().steps.front();
  if (pixel.kind == Pixel::Kind::Shadow) {
    constexpr int kAlphaPerStep = 56;
    Rgba colour = pixel.step < 0 ? darkness : Rgba{255, 243, 192};
    // Darkening is twice as strong as lightening: step -2 gives alpha 112, step 2 gives 56, and
    // step -5 would be 280 and is cut to 255.
    colour[3] = static_cast<uint8_t>(std::min(255, std::abs(pixel.step) * kAlphaPerStep / (pixel.step < 0 ? 1 : 2)));
    return colour;
  }
  if (!pixel.IsColour()) return {};
  Rgba colour = pixel.step < 0 ? darkness : ramps[pixel.ramp].steps[pixel.step];
  for (int i = 0; i < 3; ++i) colour[i] = static_cast<uint8_t>(colour[i] * pixel.filter[i] / 255);
  colour[3] = static_cast<uint8_t>(pixel.opacity * 255 / 100);
  return colour;
}

std::string Palette::Hex(Pixel pixel) const {
  const Rgba colour = ToRgba(pixel);
  return fmt::format("#{:02x}{:02x}{:02x}", colour[0], colour[1], colour[2]);
}

void Canvas::Paint(int x, int y, Pixel paint) {
  if (!Contains(x, y)) return;
  Pixel& pixel = pixels[y * width + x];
  switch (paint.kind) {
    case Pixel::Kind::Clear: break;
    case Pixel::Kind::Erase: pixel = {}; break;
    case Pixel::Kind::Colour:
      // A blend would leave the palette, so translucent paint over a solid colour is dithered.
      if (paint.opacity < 100 && pixel.IsColour() && pixel.opacity == 100) {
        // At 50 percent the thresholds of 8 of the 16 cells pass, so half the pixels take the new
        // colour, and take it solid.
        if (Dither(x, y) * 100 > paint.opacity) break;
        paint.opacity = 100;
      }
      pixel = paint;
      break;
    case Pixel::Kind::Tone:
    case Pixel::Kind::Shadow:
      // Shadows add up: -1 over -1 gives -2. Over a clear pixel a tone has nothing to move and is
      // dropped, while a shadow is kept until the canvas is stamped on something.
      if (pixel.kind != Pixel::Kind::Clear) {
        pixel = pixel + paint.step;
        pixel.glows |= paint.glows;
      } else if (paint.kind == Pixel::Kind::Shadow) {
        pixel = paint;
      }
      break;
  }
}

void Canvas::Stamp(const Canvas& other, int left, int top) {
  for (int y = 0; y < other.height; ++y)
    for (int x = 0; x < other.width; ++x) Paint(left + x, top + y, other.At(x, y));
}

Canvas Canvas::Flipped() const {
  Canvas result = *this;
  for (auto row = result.pixels.begin(); row != result.pixels.end(); row += width) std::reverse(row, row + width);
  return result;
}

// Makes one turn and leaves the rest to the recursion. For -1 the rest is (-1 + 3) % 4 = 2, three
// clockwise turns in all, which equals one to the left.
Canvas Canvas::Turned(int quarters) const {
  if (quarters % 4 == 0) return *this;
  Canvas result(height, width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) result.pixels[x * height + height - 1 - y] = At(x, y);
  return result.Turned((quarters % 4 + 3) % 4);
}

void Canvas::Outline(Pixel paint) {
  // Reads from a copy, or the outline just drawn would get an outline of its own.
  const Canvas before = *this;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (before.At(x, y).IsColour()) continue;
      // The first solid neighbour wins, the one below before the others, and a tone takes its ramp
      // from it.
      for (Pixel beside : {before.At(x, y + 1), before.At(x - 1, y), before.At(x + 1, y), before.At(x, y - 1)}) {
        if (!beside.IsColour() || beside.opacity < 100) continue;
        pixels[y * width + x] = paint.kind == Pixel::Kind::Tone ? beside + paint.step : paint;
        break;
      }
    }
  }
}

void Canvas::Emboss() {
  const auto empty = [this](int x, int y) { return !At(x, y).IsColour(); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (empty(x, y)) continue;
      const bool lit = empty(x, y - 1) || empty(x - 1, y);
      const bool shaded = empty(x, y + 1) || empty(x + 1, y);
      // A top edge is lightened even when it is also a lower or right edge. Elsewhere a pixel that
      // is both lit and shaded stays as it is.
      Paint(x, y, Pixel::Tone(empty(x, y - 1) ? 1 : lit - shaded));
    }
  }
}

double Hash(int x, int y, uint32_t seed) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x9e3779b1u + static_cast<uint32_t>(y) * 0x85ebca77u + seed * 0xc2b2ae3du;
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  return (bits ^ (bits >> 16)) / 4294967296.0;
}

double SmoothNoise(double x, double y, uint32_t seed) {
  // Rounds down and not towards zero, so that -0.5 falls in cell -1 and the noise runs on smoothly
  // across the axes.
  const int column = static_cast<int>(std::floor(x));
  const int row = static_cast<int>(std::floor(y));
  const auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const auto along = [&](int line) {
    return std::lerp(Hash(column, line, seed), Hash(column + 1, line, seed), ease(x - column));
  };
  return std::lerp(along(row), along(row + 1), ease(y - row));
}

double Dither(int x, int y) {
  static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

uint32_t SeedOf(std::string_view text) {
  uint32_t seed = 2166136261u;
  for (unsigned char letter : text) seed = (seed ^ letter) * 16777619u;
  return seed;
}

}  // namespace content::pictures
