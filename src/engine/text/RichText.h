// Reads marked-up text into styled characters.
//
// Tags: <b>, <i>, <color=#rrggbb[aa]>, <mark=#rrggbbaa>, <font="Name">, each closed by </name> or by the end of the
// text, and <sprite="sheet" index=3 color=#rrggbb>, which shows the sprite "sheet/3". Anything else is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::optional<Color> mark;
  std::string font;
  /// The name of the sprite that stands in for the character.
  std::string icon;
};

struct RichText {
  static RichText Parse(std::string_view markup, bool readTags = true);

  /// An icon is one character.
  std::u32string characters;
  /// For each character, its index in `styles`.
  std::vector<std::size_t> styleOf;
  std::vector<TextStyle> styles;
};

/// A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
