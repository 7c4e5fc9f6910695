// Breaks rich text into lines and places every character, in whole pixels from the top left corner, y down.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

struct TextLayout {
  struct Options {
    Asset<Font> font;
    /// Lines break to fit this; 0 breaks them at line feeds only.
    int width = 0;
    int lineSpacing = 0;
    bool bold = false;
    bool rightToLeft = false;
    bool readTags = true;

    bool operator==(const Options&) const = default;
  };

  struct Character {
    /// Null for an icon and a line feed.
    const Glyph* glyph = nullptr;
    Asset<Sprite> icon;
    std::size_t style = 0;
    std::size_t line = 0;
    int x = 0;
    int advance = 0;
  };

  struct Line {
    int top = 0, baseline = 0, height = 0, width = 0;
  };

  TextLayout(std::string_view markup, const Options& options);

  /// In reading order.
  std::vector<Character> characters;
  std::vector<TextStyle> styles;
  std::vector<Line> lines;
  Vec2i size;

 private:
  /// Keeps the glyphs alive.
  std::vector<Asset<Font>> fonts_;
};

}  // namespace engine
