#include "engine/ui/Image.h"

#include "engine/ui/Pen.h"

namespace engine {
namespace {

Rect FilledPart(Vec2 size, float amount, FillOrigin origin) {
  const Vec2 part = glm::round(size * Clamp01(amount));
  if (origin == FillOrigin::Left) return {0, 0, part.x, size.y};
  if (origin == FillOrigin::Right) return {size.x - part.x, 0, part.x, size.y};
  return {0, origin == FillOrigin::Top ? 0 : size.y - part.y, size.x, part.y};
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

Vec2 Image::PreferredSize(float /*width*/) const { return sprite.Get() ? sprite->Size() : Vec2{}; }

void Image::Draw(Pen& pen) const {
  const Brush brush{.color = pen.Faded(ShownColor(pen)), .flipX = flipX, .rotation = pen.rotation};
  if (brush.color.a <= 0 || fillAmount <= 0) return;
  std::optional<Painter::ClipScope> filled;
  if (fillAmount < 1) filled.emplace(pen.painter, pen.ToPixels(FilledPart(pen.size, fillAmount, fillOrigin)));

  Rect area = pen.ToPixels(pen.Whole());
  const auto& shown = pen.pressed && pressedSprite ? pressedSprite : pen.focused && focusSprite ? focusSprite : sprite;
  if (!shown) {
    // With only a sprite for the focus, there is nothing to show without it.
    if (!focusSprite) pen.painter.Fill(area, brush.color);
    return;
  }
  if (!shown.Get()) return;

  Sprite picture = *shown;
  if (slice) picture.border = {*slice, *slice, *slice, *slice};
  if (tiled) return pen.painter.DrawTiled(picture, area, pen.scale, brush);
  if (picture.border != Border{}) return pen.painter.DrawSliced(picture, area, pen.scale.x, brush);
  if (preserveAspect) {
    const Vec2 fits = area.Size() / picture.Size();
    area = Rect::Around(area.Centre(), picture.Size() * std::min(fits.x, fits.y));
  }
  pen.painter.Draw(picture, area, brush);
}

}  // namespace engine
