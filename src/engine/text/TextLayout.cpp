/*
 * Places the characters of a marked-up text in lines and measures the whole. The text is parsed,
 * shaped if it runs right to left, given glyphs and advances, and then broken into lines in
 * reading order. Only inside a finished line are the characters put in the order in which they are
 * seen. Text, characters and embedding levels share one index throughout, so no step may add or
 * drop a character.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include <numeric>

namespace engine {
namespace {

/// Scripts from here on are written without spaces and may break anywhere.
constexpr char32_t kFirstIdeograph = 0x2e80, kLastIdeograph = 0xd7ff;

bool MayBreakAfter(char32_t character) {
  return character == U' ' || character == U'-' || character == U'—' ||
         (character >= kFirstIdeograph && character <= kLastIdeograph);
}

/// The font of that name, the default one, or one that has only the fallbacks.
Asset<Font> FontOrDefault(const Asset<Font>& font) {
  if (font.Get()) return font;
  if (Font::Exists(Font::kDefault)) {
    if (Asset<Font> standard{std::string(Font::kDefault)}; standard.Get()) return standard;
  }
  // Having no glyphs of its own, it sends each lookup on to the fallbacks and the hollow box.
  return {std::make_shared<const Font>()};
}

/// The embedding levels and types of a right-to-left text.
class Bidi {
 public:
  /// Also gives the characters their joined and mirrored forms.
  explicit Bidi(std::u32string& characters) : types_(characters.size()), levels_(characters.size()) {
    if (characters.empty()) return;
    std::vector<FriBidiChar> text(characters.begin(), characters.end());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(text.data(), length, types_.data());
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), nullptr, length, &direction, levels_.data())) return;

    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_joining_types(text.data(), length, joining.data());
    // Joining depends on the neighbours, so it is settled before shaping picks the forms.
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES, levels_.data(), length, joining.data(),
                  text.data());
    // Shaping worked in place, so the length is the same and the parsed style indexes still fit.
    characters.assign(text.begin(), text.end());
  }

  /// Puts one line's stretch of `order` into the order in which it is seen from the left.
  void Reorder(std::vector<FriBidiStrIndex>& order, std::size_t begin, std::size_t end) {
    if (begin == end) return;
    // With no text given, only the index map is reordered. The arrays are those of the whole text,
    // and the offset picks out the line.
    std::ignore = fribidi_reorder_line(0, types_.data(), static_cast<FriBidiStrIndex>(end - begin),
                                       static_cast<FriBidiStrIndex>(begin), FRIBIDI_PAR_RTL, levels_.data(), nullptr,
                                       order.data());
  }

 private:
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiLevel> levels_;
};

/// Where the line that starts at `begin` ends.
std::size_t EndOfLine(const std::u32string& text, const std::vector<TextLayout::Character>& characters,
                      std::size_t begin, int width) {
  // Equal to `begin` for as long as no break has been found.
  std::size_t lastBreak = begin;
  int x = 0;
  for (std::size_t i = begin; i < text.size(); ++i) {
    if (text[i] == U'\n') return i + 1;
    x += characters[i].advance;
    // A width of 0 or less never wraps. A space may pass the edge, as trailing ones get no width
    // later. A line takes at least one character, so the caller always advances. With width 20,
    // letters of 6 and spaces of 4, "ab cd" reaches 22 at "c" and ends after the space, at 3.
    if (width > 0 && x > width && text[i] != U' ' && i > begin) return lastBreak > begin ? lastBreak : i;
    if (MayBreakAfter(text[i])) lastBreak = i + 1;
  }
  return text.size();
}

/// Where the line from `begin` to `end` should end instead, so that the last line of its paragraph is not left with a
/// single word: it hands its own last word down when both words then fit.
std::size_t KeepingCompany(const std::u32string& text, const std::vector<TextLayout::Character>& characters,
                           std::size_t begin, std::size_t end, int width) {
  if (width <= 0 || end >= text.size() || text[end - 1] == U'\n') return end;
  const std::size_t next = EndOfLine(text, characters, end, width);
  // More than one line still follows in this paragraph, so this is not the line before its last.
  if (next < text.size() && text[next - 1] != U'\n') return end;

  const auto isBlank = [&](std::size_t i) { return text[i] == U' ' || text[i] == U'\n'; };
  std::size_t restEnd = next;
  while (restEnd > end && isBlank(restEnd - 1)) --restEnd;
  if (restEnd == end) return end;
  // A break inside the rest means that it already has company. A break after its final character
  // does not count.
  for (std::size_t i = end; i + 1 < restEnd; ++i) {
    if (MayBreakAfter(text[i])) return end;
  }

  std::size_t lineEnd = end;
  while (lineEnd > begin && isBlank(lineEnd - 1)) --lineEnd;
  if (lineEnd <= begin + 1) return end;
  // Goes back to the start of the last word: for "one two " followed by "three" it stops at 4,
  // which leaves "one " here and "two three" below.
  std::size_t earlier = lineEnd - 1;
  while (earlier > begin && !MayBreakAfter(text[earlier - 1])) --earlier;
  // The line has just one word and would be left empty.
  if (earlier <= begin) return end;

  // The space between the two words lies in this range and counts; trailing blanks do not.
  int together = 0;
  for (std::size_t i = earlier; i < restEnd; ++i) together += characters[i].advance;
  return together <= width ? earlier : end;
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const Options& options) {
  RichText text = RichText::Parse(markup, options.readTags);
  std::optional<Bidi> bidi;
  // Must come before the glyphs are looked up, since it changes the characters.
  if (options.rightToLeft) bidi.emplace(text.characters);

  styles = std::move(text.styles);
  for (TextStyle& style : styles) {
    style.bold |= options.bold;
    // One font for each style, at the same index. They are kept because the characters point at
    // glyphs inside them.
    fonts_.push_back(FontOrDefault(style.font.empty() ? options.font : Asset<Font>(style.font)));
  }

  characters.resize(text.characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    Character& character = characters[i];
    character.style = text.styleOf[i];
    if (const TextStyle& style = styles[character.style]; !style.icon.empty()) {
      character.icon = Asset<Sprite>(style.icon);
      // A sprite that is not found leaves the advance at 0 and takes no room.
      if (const Sprite* icon = character.icon.Get()) character.advance = static_cast<int>(icon->Size().x) + 1;
    } else if (text.characters[i] != U'\n') {
      character.glyph = &fonts_[character.style]->GlyphOf(text.characters[i]);
      // Bold ink is one pixel wider.
      character.advance = character.glyph->advance + (style.bold ? 1 : 0);
    }
  }

  // order[i] is the character seen at place i; without reordering, that is i itself.
  std::vector<FriBidiStrIndex> order(characters.size());
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    end = EndOfLine(text.characters, characters, begin, options.width);
    end = KeepingCompany(text.characters, characters, begin, end, options.width);
    // Trailing blanks lose their width only after the line's end is settled, but before positions
    // are given, so that they neither widen the line nor, right to left, push it aside.
    for (std::size_t i = end; i > begin && (text.characters[i - 1] == U' ' || text.characters[i - 1] == U'\n'); --i) {
      characters[i - 1].advance = 0;
    }
    if (bidi) bidi->Reorder(order, begin, end);

    // size.y is still the bottom of the line above, so the spacing comes only between lines.
    Line line{.top = lines.empty() ? 0 : size.y + options.lineSpacing};
    int ascent = 0, descent = 0;
    for (std::size_t i = begin; i < end; ++i) {
      Character& character = characters[order[i]];
      character.line = lines.size();
      // Each character starts where the line ended so far: advances of 6 and 4 give x 0 and 6, and
      // a width of 10.
      character.x = std::exchange(line.width, line.width + character.advance);
      ascent = std::max(ascent, fonts_[character.style]->ascent);
      descent = std::max(descent, fonts_[character.style]->descent);
    }
    // Fonts of different heights share one baseline, set by the tallest in the line.
    line.baseline = line.top + ascent;
    line.height = ascent + descent;
    size = {std::max(size.x, line.width), line.top + line.height};
    lines.push_back(line);
  }
}

}  // namespace engine
