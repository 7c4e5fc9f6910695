/*
 * Copies the strip above the object's area to a scratch surface, then draws it back upside down,
 * row by row, with a sideways wave and a fade. Without a target surface to read from, it draws
 * nothing.
 */
#include "engine/graphics/Reflection.h"

#include "engine/core/Time.h"
#include "engine/graphics/Painter.h"

namespace engine {
namespace {

/// No component has this serial number, so no render texture has this surface.
constexpr std::uint64_t kScratchSurface = 0;
constexpr float kRowHeight = 1 / kDefaultPixelsPerUnit;
// In radians, a row and a second.
constexpr float kRippleDensity = 1.3f;
constexpr float kRippleSpeed = 2.5f;

}  // namespace

void Reflection::Describe(Type<Reflection>& type) {
  type.Base<Renderer>();
  type.Field("size", &Reflection::size);
  type.Field("color", &Reflection::color);
  type.Field("ripple", &Reflection::ripple);
}

void Reflection::Draw(Painter& painter, const View& view) {
  const std::optional<Surface> picture = painter.Target();
  if (!picture) return;
  const Rect area = view.ToPixels(Area());
  const Rect above = Rect::FromCorners(glm::max(Vec2(area.x, area.y - area.height), 0.f),
                                       glm::min(Vec2(area.Max().x, area.y), Vec2(picture->size)));

  // A surface cannot be drawn on itself.
  const Surface scratch{kScratchSurface, picture->size};
  {
    const Painter::TargetScope target(painter, scratch);
    painter.Draw(*picture, above, above, {.blend = Blend::Replace});
  }

  // Keeps rows that the ripple shifts from showing beside the area.
  const Painter::ClipScope clip(painter, area);
  const float rowHeight = std::max(1.f, kRowHeight * view.scale);
  // Near the picture's top the strip is cut short, and the rows end with it.
  for (int row = 0; (row + 1) * rowHeight <= above.height; ++row) {
    const float depth = row * rowHeight;
    // Whole pixels only, which keeps the shifted rows sharp.
    const float shift = std::round(std::sin(row * kRippleDensity + Time::Now() * kRippleSpeed) * ripple * view.scale);
    // With rows of 4 pixels, row 2 reads from 12 to 8 pixels above the edge and lands 8 to 12
    // below it.
    painter.Draw(scratch, {above.x, area.y - depth - rowHeight, above.width, rowHeight},
                 {above.x + shift, area.y + depth, above.width, rowHeight},
                 {.color = color.WithAlpha(color.a * (1 - depth / area.height)), .flipY = true});
  }
}

}  // namespace engine
