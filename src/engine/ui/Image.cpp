/*
 * Draws a sprite or a plain fill in two steps: Draw settles how much shows and clips the painter
 * to it, then DrawWhole paints the full rectangle, so a partial fill cuts the picture off rather
 * than squeezing it. A clockwise fill repeats that drawing for each run of units that SweptParts
 * finds. Enabled images also keep themselves in the list that Live returns.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

Rect FilledPart(Vec2 size, float amount, FillOrigin origin) {
  // Whole units only: 0.33 of a width of 10 gives 3, which from the right starts at x = 7. Here y
  // counts downwards from the top.
  const Vec2 part = glm::round(size * Clamp01(amount));
  if (origin == FillOrigin::Left) return {0, 0, part.x, size.y};
  if (origin == FillOrigin::Right) return {size.x - part.x, 0, part.x, size.y};
  return {0, origin == FillOrigin::Top ? 0 : size.y - part.y, size.x, part.y};
}

/// The parts of a clockwise fill, a run of whole units down each column: a unit is in when the sweep has passed its
/// middle.
std::vector<Rect> SweptParts(Vec2 size, float amount) {
  const float sweep = Clamp01(amount) * 2 * std::numbers::pi_v<float>;
  const Vec2 centre = size / 2.f;
  const auto swept = [&](float x, float y) {
    // Taking x first measures the angle clockwise from twelve o'clock. In a 4 by 4 area, unit (3,
    // 1) has its middle 1.5 right and 0.5 up, about 72 degrees, so a quarter fill includes it. The
    // left half comes out negative and gains a full turn.
    float angle = std::atan2(x + 0.5f - centre.x, centre.y - y - 0.5f);
    if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
    return angle < sweep;
  };
  std::vector<Rect> parts;
  for (float x = 0; x < size.x; ++x) {
    for (float y = 0; y < size.y; ++y) {
      if (!swept(x, y)) continue;
      float end = y + 1;
      while (end < size.y && swept(x, end)) ++end;
      parts.push_back({x, y, 1, end - y});
      // The unit at the end is already known to be outside the sweep or the area, so the loop's
      // own step may skip it.
      y = end;
    }
  }
  return parts;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("focusSprite", &Image::focusSprite);
  type.Field("pressedSprite", &Image::pressedSprite);
  type.Field("slice", &Image::slice);
  type.Field("tiled", &Image::tiled);
  type.Field("preserveAspect", &Image::preserveAspect);
  type.Field("flipX", &Image::flipX);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillOrigin", &Image::fillOrigin);
}

const std::vector<Image*>& Image::Live() { return EnabledList<Image>(); }

void Image::OnEnabled() { JoinEnabledList(this); }

void Image::OnDisabled() { LeaveEnabledList(this); }

Vec2 Image::PreferredSize(float /*width*/) const { return sprite.Get() ? sprite->Size() : Vec2{}; }

void Image::Draw(Pen& pen) const {
  const Brush brush{.color = pen.Faded(ShownColor(pen)), .flipX = flipX, .rotation = pen.rotation};
  if (brush.color.a <= 0 || fillAmount <= 0) return;
  if (fillAmount >= 1) return DrawWhole(pen, brush);
  if (fillOrigin == FillOrigin::Clockwise) {
    for (const Rect& part : SweptParts(glm::round(pen.size), fillAmount)) {
      const Painter::ClipScope clip(pen.painter, pen.ToPixels(part));
      DrawWhole(pen, brush);
    }
    return;
  }
  const Painter::ClipScope filled(pen.painter, pen.ToPixels(FilledPart(pen.size, fillAmount, fillOrigin)));
  DrawWhole(pen, brush);
}

void Image::DrawWhole(Pen& pen, const Brush& brush) const {
  Rect area = pen.ToPixels(pen.Whole());
  const auto& shown = pen.pressed && pressedSprite ? pressedSprite : pen.focused && focusSprite ? focusSprite : sprite;
  if (!shown) {
    // With only a sprite for the focus, there is nothing to show without it.
    if (!focusSprite) pen.painter.Fill(area, brush.color);
    return;
  }
  // A sprite that is set but yields no picture draws nothing, not the plain fill.
  if (!shown.Get()) return;

  // A copy, so that the slice changes the border for this drawing alone.
  Sprite picture = *shown;
  if (slice) picture.border = {*slice, *slice, *slice, *slice};
  if (tiled) return pen.painter.DrawTiled(picture, area, pen.scale, brush);
  if (picture.border != Border{}) return pen.painter.DrawSliced(picture, area, pen.scale.x, brush);
  if (preserveAspect) {
    // The smaller factor fits both ways: a 20 by 20 sprite in 100 by 50 is drawn 50 by 50,
    // centred.
    const Vec2 fits = area.Size() / picture.Size();
    area = Rect::Around(area.Centre(), picture.Size() * std::min(fits.x, fits.y));
  }
  pen.painter.Draw(picture, area, brush);
}

}  // namespace engine
