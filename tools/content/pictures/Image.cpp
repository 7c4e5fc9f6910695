/*
 * Turns canvases into RGBA pixels, lays images over each other, enlarges them and packs them as
 * PNG. Pixels lie row by row without gaps, which lets Png hand whole rows to zlib.
 */
#include "pictures/Image.h"

#include <zlib.h>

#include <algorithm>

namespace content::pictures {
namespace {

// Keeps the low 32 bits, highest byte first, as PNG wants its numbers: 258 becomes 0, 0, 1, 2.
std::string BigEndian(size_t number) {
  return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

const Bytef* Bytes(const std::string& text) { return reinterpret_cast<const Bytef*>(text.data()); }

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  // The length counts the data alone, while the checksum covers the type as well.
  return BigEndian(data.size()) + body + BigEndian(crc32_z(0, Bytes(body), body.size()));
}

}  // namespace

Image::Image(const Canvas& canvas, const Palette& palette) : Image(canvas.width, canvas.height) {
  std::ranges::transform(canvas.pixels, pixels.begin(), [&](Pixel pixel) { return palette.ToRgba(pixel); });
}

void Image::Blend(const Image& other, int left, int top) {
  for (int y = 0; y < other.height; ++y) {
    for (int x = 0; x < other.width; ++x) {
      const Rgba& over = other.pixels[static_cast<size_t>(y) * other.width + x];
      Rgba& under = At(left + x, top + y);
      // An empty pixel takes colour and opacity together. Otherwise only the colours mix and the
      // opacity below stays: 200 at opacity 128 over 100 gives 150.
      if (under[3] == 0) {
        under = over;
        continue;
      }
      for (int i = 0; i < 3; ++i)
        under[i] = static_cast<uint8_t>((over[i] * over[3] + under[i] * (255 - over[3])) / 255);
    }
  }
}

Image Image::Enlarged(int zoom) const {
  Image result(width * zoom, height * zoom);
  // Integer division repeats each pixel: at zoom 3, columns 6 to 8 all read column 2.
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x) result.At(x, y) = pixels[static_cast<size_t>(y / zoom) * width + x / zoom];
  return result;
}

std::string Image::Png() const {
  constexpr int kCompression = 4;
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';  // No filter: flat pixel art packs well without.
    rows.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * width]), width * sizeof(Rgba));
  }
  // Starts as the largest size the packed rows can need; compress2 replaces it with the size used.
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, Bytes(rows), rows.size(), kCompression) != Z_OK)
    throw std::runtime_error("cannot compress a picture");
  packed.resize(size);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  const std::string eightBitRgba("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgba) +
         Chunk("IDAT", packed) + Chunk("IEND", "");
}

}  // namespace content::pictures
