/*
 * Loads a font from rows of text or from a TrueType file and hands out its glyphs. A lookup tries
 * the font's own map, then its face, then the fallback fonts, and ends at a hollow box. Rendered
 * and borrowed glyphs are kept in the map, and pictures in the glyph, so const methods change
 * shared state.
 */
#include "engine/text/Font.h"

#include <sstream>

#include "engine/text/RichText.h"
#include "engine/text/TrueTypeFace.h"

namespace engine {
namespace {

constexpr std::string_view kFallbacks[] = {"DotGothic16", "Unifont"};
constexpr int kTrueTypePixels = 16;
constexpr int kTrueTypeAscent = 14;
constexpr int kSpaceWidth = 4;

std::string DrawnFile(std::string_view name) { return fmt::format("fonts/{}.glyphs", name); }
std::string TrueTypeFile(std::string_view name) { return fmt::format("fonts/{}.ttf", name); }

/// From "TOP ROW ROW...", with '#' for ink.
std::optional<Glyph> ParseGlyph(std::istream& words) {
  // "8 ### #.#" gives a top of 8, a size of 3 by 2 and an advance of 4, which leaves one clear
  // column after the ink.
  Glyph glyph;
  if (!(words >> glyph.bearing.y)) return std::nullopt;
  for (std::string row; words >> row; ++glyph.size.y) {
    // Rows must be equally wide: Picture finds row and column by dividing the ink's index by the
    // width.
    if (glyph.size.y > 0 && std::ssize(row) != glyph.size.x) return std::nullopt;
    glyph.size.x = static_cast<int>(row.size());
    for (const char pixel : row) glyph.ink.push_back(pixel == '#');
  }
  glyph.advance = glyph.size.x + 1;
  return glyph;
}

const Glyph& HollowBox() {
  static const Glyph box = [] {
    std::istringstream rows("8 ##### #...# #...# #...# #...# #...# #...# #####");
    return *ParseGlyph(rows);
  }();
  return box;
}

}  // namespace

const Texture& Glyph::Picture(bool bold, bool italic, bool outlined) const {
  // The flags are the bits of the index: bold and outlined is 1 + 4 = 5.
  auto& picture = pictures[bold + 2 * italic + 4 * outlined];
  if (picture) return *picture;

  picture = std::make_shared<Texture>(size + 2 * kMargin);
  const auto pixels = picture->Edit();
  const int spread = outlined ? 1 : 0;
  for (int i = 0; i < std::ssize(ink); ++i) {
    if (!ink[i]) continue;
    const int row = i / size.x;
    // Leans one pixel per four rows of height. With a top of 8, row 0 moves by 2, row 4 by 1, row
    // 8 by 0 and row 9 by -1. The upper limit of 2, plus one each for outline and bold, just fills
    // kMargin.
    const int slant = italic ? std::clamp((bearing.y - row + 4) / 4 - 1, -1, 2) : 0;
    const int column = i % size.x + slant;
    for (int y = row - spread; y <= row + spread; ++y) {
      for (int x = column - spread; x <= column + spread + bold; ++x) {
        pixels[(y + kMargin) * picture->Size().x + x + kMargin] = Pixel::From(kWhite);
      }
    }
  }
  return *picture;
}

bool Font::Exists(std::string_view name) {
  return Content::Current().Exists(DrawnFile(name)) || Content::Current().Exists(TrueTypeFile(name));
}

std::shared_ptr<const Font> Font::Load(std::string_view name) {
  auto font = std::make_shared<Font>();
  // A drawn font goes before a TrueType one of the same name, and a malformed one fails the load
  // instead of falling back to it.
  if (const auto source = Content::Current().Read(DrawnFile(name))) return font->ReadGlyphs(*source) ? font : nullptr;

  auto bytes = Content::Current().Read(TrueTypeFile(name));
  if (bytes) font->face_ = TrueTypeFace::Open(std::move(*bytes), kTrueTypePixels);
  font->ascent = kTrueTypeAscent;
  return font->face_ ? font : nullptr;
}

bool Font::ReadGlyphs(std::string_view source) {
  // Lines are split at spaces, so a plain space cannot name its own glyph there.
  glyphs_[U' '].advance = glyphs_[U'\u00a0'].advance = kSpaceWidth;
  std::istringstream lines{std::string(source)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first == "//") continue;
    const std::u32string character = DecodeUtf8(first);
    auto glyph = ParseGlyph(words);
    if (character.size() != 1 || !glyph) return false;
    glyphs_[character[0]] = std::move(*glyph);
  }
  return true;
}

const Glyph* Font::FindOwn(char32_t character) const {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return &known->second;
  auto rendered = face_ ? face_->Render(character) : std::nullopt;
  // Growing an unordered_map does not move its elements, so glyphs handed out earlier stay valid.
  return rendered ? &(glyphs_[character] = std::move(*rendered)) : nullptr;
}

const Glyph& Font::GlyphOf(char32_t character) const {
  if (const Glyph* own = FindOwn(character)) return *own;
  // Fallbacks are asked through FindOwn, not GlyphOf, so they never search each other in a circle.
  for (const std::string_view name : kFallbacks) {
    const Font* fallback = Exists(name) ? Asset<Font>(std::string(name)).Get() : nullptr;
    // A copy, so that the fallback font can be released.
    if (const Glyph* glyph = fallback ? fallback->FindOwn(character) : nullptr) return glyphs_[character] = *glyph;
  }
  return HollowBox();
}

}  // namespace engine
