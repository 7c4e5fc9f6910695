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

  /// Clamps each channel. Inline, for the maps of light that are made anew in every frame.
  static Pixel From(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  }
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
  /// Queues sprites/NAME.png for decoding on a thread of its own; the next Load of that name takes the result.
  static void StartDecoding(std::string_view name);
  /// Once each start has been cancelled, one that has not begun is not decoded.
  static void CancelDecoding(std::string_view name);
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
  std::span<const Pixel> Pixels() const { return Held(); }
  /// Throws std::out_of_range.
  Pixel At(int x, int y) const;
  /// The pixels for writing. Call it again after every drawing, or the painter will not see the change.
  std::span<Pixel> Edit() {
    ++version_;
    coverage_.reset();
    return Held();
  }

  /// How much of a square of texels shows.
  enum class Coverage : std::uint8_t { None, Some, All };
  static constexpr int kCoverageSquare = 8;
  /// For each square of kCoverageSquare texels from the top left, row by row; the last ones may be cut. Known for a
  /// picture read from a file, and kept when its pixels go; null for one that has been edited.
  const std::vector<Coverage>* Coverages() const { return coverage_.get(); }

  /// A picture loaded by name may let its pixels go once a device holds a copy: they are read from the content again
  /// if they are asked for. Others keep theirs.
  void ReleasePixels() const;
  bool HoldsPixels() const { return pixels_ != nullptr || Count() == 0; }
  /// Expires with the texture, for whoever keeps something that belongs to it.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

  /// Never the same for two textures.
  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }

 private:
  std::size_t Count() const { return static_cast<std::size_t>(size_.x) * size_.y; }
  std::span<Pixel> Held() const;

  Vec2i size_;
  /// Decoded pictures keep the decoder's memory rather than a copy of it.
  mutable std::shared_ptr<Pixel[]> pixels_;
  /// Where its pixels can be read again.
  std::string name_;
  std::shared_ptr<const bool> lifetime_ = std::make_shared<bool>();
  std::uint64_t id_;
  std::uint64_t version_ = 0;
  std::shared_ptr<const std::vector<Coverage>> coverage_;
};

}  // namespace engine
