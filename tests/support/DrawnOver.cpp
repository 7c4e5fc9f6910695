/*
 * Lets the active canvases draw into a painter that shows nothing and keeps rectangles instead,
 * then answers questions about what lies where. The canvases go in drawing order, and DrawTelling
 * names each graphic once it has drawn, which the queries rely on: what was traced since the last
 * call belongs to the graphic now named. Tracer works with y down, callers with y up, so each
 * query that deals in places converts.
 */
#include "support/DrawnOver.h"

#include "engine/core/Find.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// Draws nothing, but keeps where it would draw on the screen once it is told to.
class Tracer final : public Painter {
 public:
  bool tracing = false;
  /// In the painter's pixels, y down.
  std::vector<Rect> drawn;

  Vec2i Size() const override { return Screen::Size(); }
  bool IsSlow() const override { return false; }
  void Fill(const Rect& area, Color color, Blend blend) override { Trace(area, color, blend); }
  void Draw(const Texture&, const Rect&, const Rect& destination, const Brush& brush) override {
    Trace(destination, brush.color, brush.blend);
  }
  void Draw(const Surface&, const Rect&, const Rect& destination, const Brush& brush) override {
    Trace(destination, brush.color, brush.blend);
  }

 private:
  void Trace(const Rect& area, Color color, Blend blend) {
    // Drawing into a target surface does not reach the screen yet and is left out. So is a fully
    // transparent colour, except with Blend::Replace, which overwrites what was there.
    if (!tracing || target_ || (color.a <= 0 && blend != Blend::Replace)) return;
    if (const Rect seen = Intersection(area, VisibleArea()); seen.width > 0 && seen.height > 0) drawn.push_back(seen);
  }
  void ApplyClip(const std::optional<Rect>&) override {}
  void ApplyTarget(const std::optional<Surface>& target) override { target_ = target.has_value(); }

  bool target_ = false;
};

/// Canvases are all that a frame draws in screen space, and it draws them by order and age.
std::vector<Ref<Canvas>> CanvasesAsDrawn() {
  std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->IsActiveAndEnabled(); });
  std::ranges::sort(canvases, {},
                    [](const Ref<Canvas>& each) { return std::pair(each->sortingOrder, each->Serial()); });
  return canvases;
}

}  // namespace

std::vector<Rect> DrawnOver(const Graphic& graphic) {
  std::vector<Ref<Canvas>> canvases = CanvasesAsDrawn();
  // Nothing that a canvas drawn before the graphic's own draws can lie over it.
  const auto own = graphic.object.GetInParents<Canvas>();
  // The graphic's own canvas stays in the list, since later graphics on it can cover this one.
  if (const auto at = std::ranges::find(canvases, own); at != canvases.end()) canvases.erase(canvases.begin(), at);
  Tracer tracer;
  for (const Ref<Canvas>& canvas : canvases) {
    // Once on, tracing stays on for the canvases that follow. The graphic's own drawing is not
    // traced, as it is named only afterwards.
    canvas->DrawTelling(tracer, [&](const Graphic& each) { tracer.tracing |= &each == &graphic; });
  }
  const float height = tracer.VisibleArea().height;
  // On a screen 720 high, an area at y 100 with height 50 moves to 720 - 100 - 50 = 570.
  for (Rect& area : tracer.drawn) area.y = height - area.y - area.height;
  return std::move(tracer.drawn);
}

const Graphic* DrawnOnTopAt(Vec2 point) {
  Tracer tracer;
  tracer.tracing = true;
  const Vec2 down{point.x, tracer.VisibleArea().height - point.y};
  const Graphic* top = nullptr;
  for (const Ref<Canvas>& canvas : CanvasesAsDrawn()) {
    canvas->DrawTelling(tracer, [&](const Graphic& each) {
      // Later graphics overwrite earlier ones, so the last hit is the topmost.
      if (std::ranges::any_of(tracer.drawn, [&](const Rect& area) { return area.Contains(down); })) top = &each;
      tracer.drawn.clear();
    });
  }
  return top;
}

float AreaDrawnBy(const Graphic& graphic) {
  Tracer tracer;
  tracer.tracing = true;
  float area = 0;
  for (const Ref<Canvas>& canvas : CanvasesAsDrawn()) {
    canvas->DrawTelling(tracer, [&](const Graphic& each) {
      if (&each == &graphic) {
        for (const Rect& part : tracer.drawn) area += part.width * part.height;
      }
      tracer.drawn.clear();
    });
  }
  return area;
}

}  // namespace engine
