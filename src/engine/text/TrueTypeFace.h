// Renders the glyphs of a TrueType or OpenType file without smoothing.
#pragma once

#include <optional>
#include <string>

#include "engine/text/Font.h"

namespace engine {

class TrueTypeFace {
 public:
  /// Null if the bytes are no font.
  static std::shared_ptr<TrueTypeFace> Open(std::string bytes, int pixels);
  virtual ~TrueTypeFace() = default;

  virtual std::optional<Glyph> Render(char32_t character) const = 0;
};

}  // namespace engine
