/*
 * Lays out text in pixels of the font, places its lines in a rectangle and draws them, or tells
 * how well each can be read. LaidOut supplies the layout from a small cache, and PlaceLines turns
 * it into painter's pixels with an opacity for each line. Draw feeds it from the pen and
 * ShownLines from a Frame, so ShownLines must first turn the screen's y up into the painter's y
 * down. Three units meet here: font pixels, canvas units (`scale` to a font pixel) and painter's
 * pixels.
 */
#include "engine/ui/Text.h"

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

/// How far the middle of an icon lies above the baseline.
constexpr float kIconRise = 4;

template <class Alignment>
float Aligned(Alignment alignment, float room, int length) {
  // The alignments count 0, 1, 2, so this gives none, half or all of the spare room; their order
  // matters. Rounding down keeps to whole font pixels: 20 centred in 101 starts at 40. Text too
  // long for the room gets a negative start.
  return std::floor((room - static_cast<float>(length)) * static_cast<float>(alignment) / 2);
}

/// How opaque a line is drawn in a mask: it fades over `fade` pixels before either edge would cut it.
float EdgeAlpha(const Rect& cell, const Rect& visible, float fade) {
  if (fade <= 0) return 1;
  return Clamp01(std::min(cell.Min().y - visible.Min().y, visible.Max().y - cell.Max().y) / fade);
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.Min().x >= outer.Min().x && inner.Min().y >= outer.Min().y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

/// Whether the canvas that the object is drawn on draws at all.
bool CanvasDraws(const Object& object) {
  for (const Object* each = &object; each; each = each->Parent()) {
    // The nearest canvas alone decides, even if one further up is disabled.
    if (const auto canvas = each->Get<Canvas>()) return canvas->IsEnabled();
  }
  return false;
}

void DrawGlyph(const Pen& pen, const Glyph& glyph, const TextStyle& style, Vec2 baseline, Color color, bool outlined) {
  if (glyph.ink.empty()) return;
  const Texture& picture = glyph.Picture(style.bold, style.italic, outlined);
  // The bearing counts up from the baseline but y goes down here, hence the minus.
  const Vec2 corner = baseline + Vec2(glyph.bearing.x, -glyph.bearing.y) - Vec2(Glyph::kMargin);
  const Vec2 size = picture.Size();
  // Where a pixel of the font is not a whole number of screen pixels, a glyph starts on a whole pixel and keeps one
  // size, so that a letter comes out the same wherever it stands.
  const Rect exact = pen.ToPixels(Rect::FromCorners(corner, corner + size));
  const Vec2 start = glm::round(exact.Min());
  pen.painter.Draw(picture, Rect::FromCorners({0, 0}, size), Rect::FromCorners(start, start + glm::round(exact.Size())),
                   {.color = pen.Faded(color)});
}

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>();
  type.Field("text", &Text::text);
  type.Field("font", &Text::font);
  type.Field("scale", &Text::scale);
  type.Field("align", &Text::align);
  type.Field("valign", &Text::valign);
  type.Field("wrap", &Text::wrap);
  type.Field("bold", &Text::bold);
  type.Field("richText", &Text::richText);
  type.Field("rightToLeft", &Text::rightToLeft);
  type.Field("lineSpacing", &Text::lineSpacing);
  type.Field("shadow", &Text::shadow);
  type.Field("outline", &Text::outline);
  type.Field("edgeFade", &Text::edgeFade);
}

const TextLayout& Text::LaidOut(float width) const {
  // In whole pixels of the font: a width of 100 at scale 3 wraps at 33. Without wrapping it is 0
  // whatever the width, so one cached layout serves all widths.
  const int pixels = wrap ? static_cast<int>(width) / std::max(1, scale) : 0;
  const TextLayout::Options options{font, pixels, lineSpacing, bold, rightToLeft, richText};
  const auto isCurrent = [&](const auto& cached) {
    return cached && cached->options == options && cached->text == text;
  };
  // On a miss, turn to the other entry; if that does not fit either, it is the one replaced. The
  // layout used last thus outlives one miss, but a reference to it may not outlive a second.
  if (!isCurrent(cache_[lastUsed_])) lastUsed_ = 1 - lastUsed_;
  if (!isCurrent(cache_[lastUsed_])) cache_[lastUsed_] = Cached{text, options, TextLayout(text, options)};
  return cache_[lastUsed_]->layout;
}

int Text::CharacterCount() const { return static_cast<int>(RichText::Parse(text, richText).characters.size()); }

Vec2 Text::PreferredSize(float width) const { return LaidOut(width).size * scale; }

float Text::PreferredHeight() const { return PreferredSize(SizeOf(object).x).y; }

bool Text::Overflows() const {
  const Vec2 room = SizeOf(object);
  // Too much in either direction counts; an exact fit does not.
  return glm::any(glm::greaterThan(PreferredSize(room.x), room));
}

std::vector<Text::PlacedLine> Text::PlaceLines(const TextLayout& layout, const Sheet& sheet) const {
  const float pixels = static_cast<float>(std::max(1, scale));
  // `unit` is painter's pixels to a font pixel, `room` the rectangle in font pixels: at scale 2 on
  // a sheet of scale 3, a width of 200 gives a unit of 6 and a room of 100.
  const Vec2 unit = sheet.scale * pixels, room = sheet.size / pixels;
  const float top = Aligned(valign, room.y, layout.size.y);
  std::vector<PlacedLine> placed;
  placed.reserve(layout.lines.size());
  for (const TextLayout::Line& line : layout.lines) {
    const Rect cell{Aligned(align, room.x, line.width), top + line.top, static_cast<float>(line.width),
                    static_cast<float>(line.height)};
    const Rect onPainter = Rect::FromCorners(sheet.origin + cell.Min() * unit, sheet.origin + cell.Max() * unit);
    placed.push_back({.cell = cell,
                      .baseline = top + static_cast<float>(line.baseline),
                      .pixels = onPainter,
                      .alpha = sheet.alpha * EdgeAlpha(onPainter, sheet.visible, edgeFade * sheet.scale.y)});
  }
  return placed;
}

std::vector<Text::ShownLine> Text::ShownLines() const {
  const auto frame = Frame::Of(object);
  return frame ? ShownLines(*frame) : std::vector<ShownLine>{};
}

std::vector<Text::ShownLine> Text::ShownLines(const Frame& frame) const {
  const TextLayout& layout = LaidOut(frame.rect.width);
  // `begin` starts past the last character so that the minimum below can find it. A line without
  // characters keeps that, with an `end` of 0.
  std::vector<ShownLine> shown(layout.lines.size(), ShownLine{.begin = layout.characters.size()});
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    ShownLine& line = shown[layout.characters[i].line];
    line.begin = std::min(line.begin, i);
    line.end = std::max(line.end, i + 1);
  }
  // As a canvas hands the frame to `Draw`: in the painter's pixels, y down.
  const auto flipped = [height = static_cast<float>(Screen::Height())](const Rect& area) {
    // Its own inverse, so it serves both to the painter and back to the screen.
    return Rect{area.x, height - area.y - area.height, area.width, area.height};
  };
  const bool drawn = IsActiveAndEnabled() && CanvasDraws(object) && !text.empty();
  const Sheet sheet{.origin = flipped(frame.OnScreen()).Min(),
                    .scale = frame.scale,
                    .size = frame.rect.Size(),
                    .visible = flipped(frame.clip),
                    .alpha = drawn ? frame.alpha * color.a * CrossFadeFactor() : 0};
  // Lines are placed even when nothing is drawn; the sheet's alpha of 0 then makes them all
  // unreadable.
  const std::vector<PlacedLine> placed = PlaceLines(layout, sheet);
  const std::size_t lastCharacter = std::clamp<int>(visibleCharacters, 0, std::ssize(layout.characters));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i].onScreen = flipped(placed[i].pixels);
    // A line still being revealed counts as hidden until its last character shows, and so does one
    // that a mask cuts at the sides, which EdgeAlpha does not look at.
    const bool whole = Contains(sheet.visible, placed[i].pixels) && shown[i].end <= lastCharacter;
    shown[i].opacity = whole ? placed[i].alpha : 0;
  }
  return shown;
}

const std::vector<Text*>& Text::Live() { return EnabledList<Text>(); }

void Text::OnEnabled() { JoinEnabledList(this); }

void Text::OnDisabled() { LeaveEnabledList(this); }

void Text::Draw(Pen& pen) const {
  const Color base = ShownColor(pen);
  if (text.empty() || base.a <= 0) return;
  const TextLayout& layout = LaidOut(pen.size.x);
  const Rect visibleArea = pen.painter.VisibleArea();
  const std::vector<PlacedLine> lines = PlaceLines(layout, {.origin = pen.origin,
                                                            .scale = pen.scale,
                                                            .size = pen.size,
                                                            .visible = visibleArea,
                                                            .alpha = pen.alpha * base.a});
  // From here on, a unit is a pixel of the font.
  Pen glyphPen = pen;
  glyphPen.scale *= static_cast<float>(scale);
  const auto shown =
      std::span(layout.characters).first(std::clamp<int>(visibleCharacters, 0, std::ssize(layout.characters)));

  // Sets the alpha of `glyphPen` to that of the character's line before each call, so what is
  // drawn must take its fading from `glyphPen`, not `pen`.
  const auto forEachShown = [&](auto draw) {
    for (const auto& character : shown) {
      const PlacedLine& line = lines[character.line];
      const Rect cell{line.cell.x + character.x, line.cell.y, static_cast<float>(character.advance), line.cell.height};
      if (!glyphPen.ToPixels(cell).Overlaps(visibleArea)) continue;
      glyphPen.alpha = line.alpha;
      draw(character, layout.styles[character.style], cell, Vec2(cell.x, line.baseline));
    }
  };

  // In layers, so that no character's mark or shadow covers its neighbour.
  forEachShown([&](const auto&, const TextStyle& style, const Rect& cell, Vec2) {
    if (style.mark) pen.painter.Fill(glyphPen.ToPixels(cell), glyphPen.Faded(*style.mark));
  });
  forEachShown([&](const auto& character, const TextStyle& style, const Rect&, Vec2 baseline) {
    if (!character.glyph || shadow.a <= 0) return;
    // An outline already reaches all round the glyph and stays in place; a plain shadow moves one
    // font pixel right and down. Icons have no glyph and so cast none.
    DrawGlyph(glyphPen, *character.glyph, style, baseline + Vec2(outline ? 0 : 1), shadow, outline);
  });
  forEachShown([&](const auto& character, const TextStyle& style, const Rect&, Vec2 baseline) {
    if (character.glyph) {
      // A style's colour replaces the text's, but still fades with the line. `base` is made opaque
      // because its alpha is in the line's already.
      DrawGlyph(glyphPen, *character.glyph, style, baseline, style.color.value_or(base.WithAlpha(1)), false);
    } else if (const Sprite* icon = character.icon.Get()) {
      const Vec2 corner(baseline.x,
                        std::floor(baseline.y - kIconRise - PerWorld<InlineIcons>().raise - icon->Size().y / 2));
      pen.painter.Draw(*icon, glyphPen.ToPixels(Rect::FromCorners(corner, corner + icon->Size())),
                       {.color = glyphPen.Faded(style.color.value_or(kWhite))});
    }
  });
}

}  // namespace engine
