// Pictures are drawn in steps of palette ramps, not in RGB, so that anything can be shaded without leaving the palette.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content::pictures {

/// A mistake in a picture source. The place is filled in by the innermost statement that sees it.
struct PictureError : std::runtime_error {
  explicit PictureError(const std::string& message, std::string file = {}, int line = 0)
      : runtime_error(message), file(std::move(file)), line(line) {}
  /// This error, placed here unless it has a place already.
  PictureError At(const std::string& inFile, int atLine) const {
    return line ? *this : PictureError(what(), inFile, atLine);
  }

  std::string file;
  int line;
};

constexpr int kRampSteps = 6;

struct Pixel {
  enum class Kind : uint8_t {
    Clear,   ///< Nothing: painting it changes nothing.
    Colour,  ///< `step` of `ramp`.
    Erase,   ///< Painting it clears.
    Tone,    ///< Moves what is already drawn `step` steps along its ramp.
    Shadow,  ///< A tone that, over nothing, waits for whatever the picture is put on.
  };
  Kind kind = Kind::Clear;
  uint8_t ramp = 0;
  int8_t step = 0;
  uint8_t opacity = 100;  ///< Percent.
  bool glows = false;     ///< Stays bright whatever the scene's light.

  std::array<uint8_t, 3> filter = {255, 255, 255};  ///< Multiplies the finished colour.

  static Pixel Tone(int steps) { return {.kind = Kind::Tone, .step = static_cast<int8_t>(steps)}; }
  bool IsColour() const { return kind == Kind::Colour; }
  Pixel operator+(int steps) const;
  Pixel operator-(int steps) const { return *this + -steps; }
  bool operator==(const Pixel&) const = default;
};

using Rgba = std::array<uint8_t, 4>;

class Palette {
 public:
  void Add(std::string name, const std::array<Rgba, kRampSteps>& steps);
  /// "steel2"; a bare ramp name is its step 3.
  std::optional<Pixel> Find(std::string_view name) const;
  Rgba ToRgba(Pixel pixel) const;
  /// "#ffcf6b"
  std::string Hex(Pixel pixel) const;

 private:
  struct Ramp {
    std::string name;
    std::array<Rgba, kRampSteps> steps;
  };
  std::vector<Ramp> ramps;
};

/// A grid of pixels with y pointing down. Everything outside it is clear and ignores paint.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel At(int x, int y) const { return Contains(x, y) ? pixels[y * width + x] : Pixel{}; }
  void Paint(int x, int y, Pixel paint);
  void Stamp(const Canvas& other, int left, int top);
  Canvas Flipped() const;
  /// Turned clockwise by quarter turns.
  Canvas Turned(int quarters) const;
  /// Surrounds what is drawn. A tone takes its ramp from the pixel it borders.
  void Outline(Pixel paint);
  /// Lightens the upper left edges of what is drawn and darkens the lower right ones.
  void Emboss();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Repeatable noise in [0, 1).
double Hash(int x, int y, uint32_t seed);
/// Smooth noise in [0, 1) whose features are one unit across.
double SmoothNoise(double x, double y, uint32_t seed);
/// The threshold of the 4 by 4 ordered dither, in (0, 1).
double Dither(int x, int y);
uint32_t SeedOf(std::string_view text);

}  // namespace content::pictures
