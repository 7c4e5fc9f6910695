#include "driver/Icon.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/graphics/Texture.h"

namespace content {
namespace {

/// The moon of the loading screen, with the lights of the city on it.
constexpr std::string_view kSheet = "sprites/boot";
constexpr std::string_view kFrame = "moon";
/// The smallest icon: the picture in the middle, the rest clear.
constexpr int kSmallest = kIconSizes[0];

const std::string& FileOf(const Files& files, const std::string& name) {
  const auto file = files.find(name);
  if (file == files.end()) throw std::runtime_error(fmt::format("The icon's picture needs {}", name));
  return file->second;
}

}  // namespace

Files Icons(const Files& files) {
  const auto frames = nlohmann::json::parse(FileOf(files, fmt::format("{}.json", kSheet)));
  if (!frames["frames"].contains(kFrame)) throw std::runtime_error(fmt::format("{} has no {}", kSheet, kFrame));
  const auto rect = frames["frames"][std::string(kFrame)]["rect"].get<std::array<int, 4>>();
  const auto [left, top, width, height] = rect;
  if (width > kSmallest || height > kSmallest) {
    throw std::runtime_error(fmt::format("The icon's picture is larger than {0}x{0}", kSmallest));
  }
  const engine::Texture sheet = engine::Texture::FromPng(FileOf(files, fmt::format("{}.png", kSheet)));

  Files icons;
  for (const int size : kIconSizes) {
    // A whole number of pixels for each of the picture's, as everywhere in the game.
    const int zoom = size / kSmallest;
    const engine::Vec2i margin = (engine::Vec2i(kSmallest) - engine::Vec2i(width, height)) / 2 * zoom;
    engine::Texture icon({size, size});
    const auto pixels = icon.Edit();
    for (int y = 0; y < height * zoom; ++y) {
      for (int x = 0; x < width * zoom; ++x) {
        pixels[static_cast<std::size_t>(margin.y + y) * size + margin.x + x] =
            sheet.At(left + x / zoom, top + y / zoom);
      }
    }
    icons[fmt::format("hicolor/{0}x{0}/apps/sorvane.png", size)] = icon.ToPng();
  }
  return icons;
}

}  // namespace content
