// A picture in memory. The painter uploads it when it is first drawn, so a headless game never needs a device.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Not premultiplied.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  /// Clamps each channel.
  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

class Texture {
 public:
  /// A transparent picture.
  explicit Texture(Vec2i size);
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;

  /// As an asset, a texture is named by its sheet: sprites/NAME.png.
  static bool Exists(std::string_view name);
  static std::shared_ptr<const Texture> Load(std::string_view name);
  /// Begins to decode sprites/NAME.png on a thread of its own; the next Load of that name takes the result.
  static void StartDecoding(std::string_view name);
  /// Whether sprites start decoding their pictures as soon as they are enabled: while there is a window to draw in.
  static bool DecodesAhead();
  static void SetDecodingAhead(bool on);
  /// Waits for what has been started and is still untaken, and forgets it.
  static void DropDecoded();

  /// These throw std::runtime_error.
  static Texture FromPng(std::string_view bytes);
  std::string ToPng() const;

  Vec2i Size() const { return size_; }
  /// Row by row from the top left.
  std::span<const Pixel> Pixels() const { return pixels_; }
  Pixel At(int x, int y) const { return pixels_.at(y * size_.x + x); }
  /// The pixels for writing. Call it again after every drawing, or the painter will not see the change.
  std::span<Pixel> Edit() {
    ++version_;
    return pixels_;
  }

  /// Never the same for two textures.
  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }

 private:
  Vec2i size_;
  std::vector<Pixel> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
