/*
 * Opens font bytes with SDL_ttf and turns single characters into glyphs with one ink value per
 * pixel. Open hands out a face only once the font has opened, so Render uses it unchecked.
 */
#include "engine/text/TrueTypeFace.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

class SdlFace final : public TrueTypeFace {
 public:
  SdlFace(std::string bytes, int pixels) : bytes_(std::move(bytes)), started_(TTF_Init() == 0) {
    if (!started_) return;
    // The 1 hands the stream to the library, which frees it even if opening fails.
    font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, pixels);
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_MONO);
  }
  // A copy would close the same font twice.
  SdlFace(const SdlFace&) = delete;
  SdlFace& operator=(const SdlFace&) = delete;
  // The font closes before the library quits, and a quit answers only a start that worked.
  ~SdlFace() override {
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }

  bool IsOpen() const { return font_ != nullptr; }

  std::optional<Glyph> Render(char32_t character) const override {
    Glyph glyph;
    int left = 0, top = 0;
    if (!TTF_GlyphIsProvided32(font_, character) ||
        TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, &glyph.advance) != 0) {
      return std::nullopt;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Solid(font_, character, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    // Without a picture the character still keeps its advance.
    if (!surface) return glyph;

    glyph.size = {surface->w, surface->h};
    // A left of 2 becomes 0 while -1 stays; a top of 9 under an ascent of 12 becomes 12.
    glyph.bearing = {std::min(left, 0), std::max(top, TTF_FontAscent(font_))};
    for (int y = 0; y < surface->h; ++y) {
      // Rows lie pitch bytes apart, which can be more than the width.
      const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
      for (int x = 0; x < surface->w; ++x) glyph.ink.push_back(row[x] != 0);
    }
    return glyph;
  }

 private:
  /// The library reads from these for as long as the font is open.
  const std::string bytes_;
  const bool started_;
  TTF_Font* font_ = nullptr;
};

}  // namespace

std::shared_ptr<TrueTypeFace> TrueTypeFace::Open(std::string bytes, int pixels) {
  auto face = std::make_shared<SdlFace>(std::move(bytes), pixels);
  return face->IsOpen() ? face : nullptr;
}

}  // namespace engine
