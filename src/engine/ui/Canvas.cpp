#include "engine/ui/Canvas.h"

#include "engine/graphics/Frame.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

/// Puts world canvases under screen canvases.
constexpr int kWorldOrder = -10000;

/// Told of each graphic when it has drawn.
using AfterEach = std::function<void(const Graphic&)>;

void DrawTree(const Frame& frame, Painter& painter, const AfterEach& afterEach = {}) {
  if (frame.alpha <= 0) return;
  const auto flipped = [&](const Rect& area) {
    return Rect{area.x, static_cast<float>(painter.Size().y) - area.y - area.height, area.width, area.height};
  };
  for (const auto& graphic : frame.object->GetAll<Graphic>()) {
    if (!graphic->IsEnabled()) continue;
    const Painter::ClipScope clip(painter, flipped(frame.clip));
    Pen pen{.painter = painter,
            .origin = flipped(frame.OnScreen()).Min(),
            .scale = frame.scale,
            .size = frame.rect.Size(),
            .rotation = frame.object->LocalRotation(),
            .alpha = frame.alpha,
            .focused = frame.control && frame.control->IsSelected(),
            .pressed = frame.control && frame.control->IsPressed()};
    graphic->Draw(pen);
    if (afterEach) afterEach(*graphic);
  }
  for (const Frame& child : frame.Children()) DrawTree(child, painter, afterEach);
}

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
    if (!tracing || target_ || (color.a <= 0 && blend != Blend::Replace)) return;
    if (const Rect seen = Intersection(area, VisibleArea()); seen.width > 0 && seen.height > 0) drawn.push_back(seen);
  }
  void ApplyClip(const std::optional<Rect>&) override {}
  void ApplyTarget(const std::optional<Surface>& target) override { target_ = target.has_value(); }

  bool target_ = false;
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("space", &Canvas::space);
  type.Field("order", &Canvas::order);
  type.Field("keepOnScreen", &Canvas::keepOnScreen);
  type.Field("tethered", &Canvas::tethered);
}

void Canvas::OnEnabled() {
  sortingOrder = order + (space == CanvasSpace::World ? kWorldOrder : 0);
  // The first canvas brings the event system into being.
  EventSystem::Current();
}

void Canvas::Draw(Painter& painter, const View& /*view*/) { DrawTree(*Frame::Of(object), painter); }

std::vector<Rect> DrawnOver(const Graphic& graphic) {
  Tracer tracer;
  const Rect screen = tracer.VisibleArea();
  for (Renderer* renderer : ScreenSpaceRenderers()) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(renderer)) {
      DrawTree(*Frame::Of(canvas->object), tracer, [&](const Graphic& each) { tracer.tracing |= &each == &graphic; });
    } else {
      renderer->Draw(tracer, {.bounds = screen, .origin = {0, screen.height}});
    }
  }
  for (Rect& area : tracer.drawn) area.y = screen.height - area.y - area.height;
  return std::move(tracer.drawn);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace engine
