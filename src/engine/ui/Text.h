// Rich text (see text/RichText.h) within its object's rectangle. Set the fields freely: the layout follows on demand.
#pragma once

#include <limits>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Shared by all texts of a world: `PerWorld<InlineIcons>()`.
struct InlineIcons {
  /// In pixels of the font, for a script whose line lies higher than the default font's.
  float raise = 0;
};

struct Frame;

class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();
  static void Describe(Type<Text>& type);

  std::string text;
  /// Unset, the default font.
  Asset<Font> font;
  /// Canvas units to a pixel of the font.
  int scale = 1;
  TextAlign align = TextAlign::Left;
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = true;
  bool bold = false;
  bool richText = true;
  bool rightToLeft = false;
  int lineSpacing = 0;
  /// Drawn one pixel down and to the right, or all around with `outline`.
  Color shadow = kClear;
  bool outline = false;
  /// For text that scrolls through a mask: a line fades out over this distance before the top or bottom would cut it.
  float edgeFade = 0;
  /// The whole text is laid out, but only so many characters show.
  int visibleCharacters = kAllCharacters;

  /// Without tags; an icon counts as one.
  int CharacterCount() const;
  /// Of the whole text, wrapped to the width that the object has now.
  float PreferredHeight() const;
  /// Whether the object's rectangle is too small for the text.
  bool Overflows() const;

  /// A line as laid out now, and how well it can be read.
  struct ShownLine {
    /// Its characters, counted as in `CharacterCount`: from `begin` up to `end`, with the space or line feed that
    /// ends it.
    std::size_t begin = 0, end = 0;
    /// In pixels of the screen, y up.
    Rect onScreen;
    /// 1 where it is drawn whole and opaque: the groups above it, the masks that cut it, `edgeFade` and
    /// `visibleCharacters` count; 0 where any part of it is hidden.
    float opacity = 0;
  };
  /// Each line, as the text would be drawn in this frame.
  std::vector<ShownLine> ShownLines() const;
  /// The same, in the frame of the text's object that the caller holds.
  std::vector<ShownLine> ShownLines(const Frame& frame) const;

  Vec2 PreferredSize(float width) const override;
  void Draw(Pen& pen) const override;

  /// Those that are enabled on active objects, for a look at what the interface shows that need not search the world.
  static const std::vector<Text*>& Live();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  struct Cached {
    std::string text;
    TextLayout::Options options;
    TextLayout layout;
  };
  const TextLayout& LaidOut(float width) const;

  /// Where a canvas has the text drawn, in the painter's pixels, y down.
  struct Sheet {
    /// The top left corner of the object's rectangle, and pixels to a canvas unit.
    Vec2 origin, scale;
    /// In canvas units.
    Vec2 size;
    /// What the masks leave of the painter.
    Rect visible;
    /// Of the whole text: its colour and the groups above it.
    float alpha = 1;
  };
  /// A line as it is drawn.
  struct PlacedLine {
    /// In pixels of the font from the top left of the object's rectangle, y down.
    Rect cell;
    float baseline = 0;
    /// In the painter's pixels.
    Rect pixels;
    /// What its glyphs, marks and shadows are drawn with: the text's, and the fade at the edges of a mask.
    float alpha = 0;
  };
  /// Both what `Draw` draws and what `ShownLines` tells come from here, so that they cannot disagree.
  std::vector<PlacedLine> PlaceLines(const TextLayout& layout, const Sheet& sheet) const;

  /// A fitted box asks at two widths in turn.
  mutable std::array<std::optional<Cached>, 2> cache_;
  mutable std::size_t lastUsed_ = 0;
};

}  // namespace engine
