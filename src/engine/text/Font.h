// A pixel font. "fonts/NAME.glyphs" is one drawn as text; "fonts/NAME.ttf" is rendered without smoothing at 16 pixels.
// A character that a font lacks comes from the fallback fonts.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct Glyph {
  int advance = 0;
  /// From the pen, which stands on the baseline, to the top left corner; y up.
  Vec2i bearing;
  Vec2i size;
  /// Row by row from the top.
  std::vector<bool> ink;

  /// White on clear, with kMargin pixels around it for the styles to spread into.
  const Texture& Picture(bool bold, bool italic, bool outlined) const;
  static constexpr int kMargin = 4;
  mutable std::array<std::shared_ptr<Texture>, 8> pictures;
};

class TrueTypeFace;

class Font {
 public:
  /// The font of a text that names none.
  static constexpr std::string_view kDefault = "Default";

  static bool Exists(std::string_view name);
  static std::shared_ptr<const Font> Load(std::string_view name);

  /// Never fails: what no font has is a hollow box. The reference lasts as long as the font.
  const Glyph& GlyphOf(char32_t character) const;

  /// Pixels above and below the baseline; together they are the distance between lines.
  int ascent = 10;
  int descent = 3;

 private:
  bool ReadGlyphs(std::string_view source);
  const Glyph* FindOwn(char32_t character) const;

  std::shared_ptr<TrueTypeFace> face_;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
