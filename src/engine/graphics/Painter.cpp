/*
 * Breaks sliced and tiled sprites down into plain rectangle draws, which the derived painter
 * carries out, and manages clip and target through scopes. Each scope saves the state it finds and
 * restores it at its end, so scopes must end in the reverse order of their making.
 */
#include "engine/graphics/Painter.h"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Rectangles that do not meet give an empty one, never a negative size.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// The four lines that cut a span into two borders and a middle. Borders that do not fit shrink.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float secondBorder) {
  // A length of 10 with borders of 8 and 12 halves them to 4 and 6, which leaves no middle.
  const float fit = firstBorder + secondBorder > length ? length / (firstBorder + secondBorder) : 1;
  return {start, start + firstBorder * fit, start + length - secondBorder * fit, start + length};
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Rect& destination, const Brush& brush) {
  if (const Texture* texture = sprite.texture.Get()) Draw(*texture, sprite.rect, destination, brush);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& destination, float scale, const Brush& brush) {
  const Texture* texture = sprite.texture.Get();
  if (!texture || destination.width <= 0 || destination.height <= 0) return;
  const auto [left, top, right, bottom] = sprite.border;
  const auto fromX = Cuts(sprite.rect.x, sprite.rect.width, left, right);
  const auto fromY = Cuts(sprite.rect.y, sprite.rect.height, top, bottom);
  // The source is cut in texels and the destination in scaled pixels, so the nine parts pair up by
  // index: corners keep their scale, edges stretch one way and the middle both.
  const auto toX = Cuts(destination.x, destination.width, left * scale, right * scale);
  const auto toY = Cuts(destination.y, destination.height, top * scale, bottom * scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Draw(*texture, Rect::FromCorners({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}),
           Rect::FromCorners({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}), {brush.color, brush.blend});
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& destination, Vec2 scale, const Brush& brush) {
  const Texture* texture = sprite.texture.Get();
  const Vec2 tile = sprite.Size() * scale;
  const Rect visible = Intersection(destination, VisibleArea());
  // Tiles below one pixel would mean a flood of draws, or a division by zero.
  if (!texture || tile.x < 1 || tile.y < 1 || visible.width <= 0 || visible.height <= 0) return;

  const float bottom = destination.Max().y;
  // Rows count upwards from the bottom while pixels run down. Only tiles that touch the visible
  // part are visited: at 16 pixels a tile, a width of 40 in full view takes columns 0 to 2.
  const Vec2i first = Vec2(visible.x - destination.x, bottom - visible.Max().y) / tile;
  const Vec2i end = glm::ceil(Vec2(visible.Max().x - destination.x, bottom - visible.y) / tile);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect whole{destination.x + column * tile.x, bottom - (row + 1) * tile.y, tile.x, tile.y};
      // Cut by the destination and not by the visible part, so clipping does not shift the texels.
      const Rect part = Intersection(whole, destination);
      // The last tiles lose their right and top edges, wherever flipping has put those in the sprite.
      const Vec2 texels = glm::round(part.Size() / scale);
      // If 8 pixels remain for a sprite 8 texels wide at a scale of 2, 4 texels are drawn and 4
      // cut. Flipped, the source starts 4 texels further right.
      const Vec2 cut = sprite.Size() - texels;
      const Rect source{sprite.rect.x + (brush.flipX ? cut.x : 0), sprite.rect.y + (brush.flipY ? 0 : cut.y), texels.x,
                        texels.y};
      Draw(*texture, source, part, {brush.color, brush.blend, brush.flipX, brush.flipY});
    }
  }
}

Painter::ClipScope::ClipScope(Painter& painter, const Rect& area) : painter_(painter), outer_(painter.clip_) {
  // Cutting with the current area means that an inner scope can only narrow the outer one.
  painter_.SetClip(Intersection(area, painter_.VisibleArea()));
}

Painter::TargetScope::TargetScope(Painter& painter, std::optional<Surface> target)
    : painter_(painter), outerTarget_(painter.target_), outerClip_(painter.clip_) {
  painter_.ApplyTarget(target);
  painter_.target_ = target;
  // The outer clip is in the pixels of another target and means nothing on this one.
  painter_.SetClip({});
}

Painter::TargetScope::~TargetScope() {
  // The target goes back first, so that the clip is applied to the picture it was made for.
  painter_.ApplyTarget(painter_.target_ = outerTarget_);
  painter_.SetClip(outerClip_);
}

}  // namespace engine
