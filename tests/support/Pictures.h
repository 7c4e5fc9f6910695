// Sprite sheets for tests, drawn as text.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/assets/Content.h"
#include "engine/graphics/Sprite.h"

namespace engine {

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// Red, green, blue, white, grey (a half) and black; anything else is clear.
inline Pixel PixelOf(char letter) {
  switch (letter) {
    case 'r': return {255, 0, 0, 255};
    case 'g': return {0, 255, 0, 255};
    case 'b': return {0, 0, 255, 255};
    case 'w': return {255, 255, 255, 255};
    case 'h': return {128, 128, 128, 255};
    case '.': return {0, 0, 0, 255};
    default: return {};
  }
}

/// Puts a sheet of these frames, each a list of rows, into the world's content.
inline void PutSheet(const std::string& name, const std::map<std::string, std::vector<std::string>>& frames) {
  constexpr int kCell = 8;
  Texture texture({kCell, kCell * static_cast<int>(frames.size())});
  nlohmann::json sheet;
  int top = 0;
  for (const auto& [frame, rows] : frames) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
      std::ranges::transform(rows[y], &texture.Edit()[(top + y) * kCell], PixelOf);
    }
    sheet["frames"][frame]["rect"] = {0, top, rows.front().size(), rows.size()};
    top += kCell;
  }
  Content::Current().Put("sprites/" + name + ".png", texture.ToPng());
  Content::Current().Put("sprites/" + name + ".json", sheet.dump());
}

}  // namespace engine
