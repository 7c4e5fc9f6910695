/*
 * Draws a canvas by walking its tree of frames, and enters the canvas with the systems that track
 * it while it is enabled. Draw and DrawTelling share one walk, so both give the same picture.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

/// Puts world canvases under screen canvases.
constexpr int kWorldOrder = -10000;

/// Told of each graphic when it has drawn.
using AfterEach = std::function<void(const Graphic&)>;

// An object's graphics come before its children, which therefore lie on top; TopmostAt in
// EventSystem.cpp relies on this order. At zero alpha the whole branch is skipped.
void DrawTree(const Frame& frame, Painter& painter, const AfterEach& afterEach = {}) {
  if (frame.alpha <= 0) return;
  // Frames run y up and the painter y down: in a height of 360, an area at y 100 that is 40 high
  // moves to 220.
  const auto flipped = [&](const Rect& area) {
    return Rect{area.x, static_cast<float>(painter.Size().y) - area.y - area.height, area.width, area.height};
  };
  for (const auto& graphic : frame.object->GetAll<Graphic>()) {
    if (!graphic->IsEnabled()) continue;
    // The clip lasts for this one graphic.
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
    // An empty function would throw if called.
    if (afterEach) afterEach(*graphic);
  }
  for (const Frame& child : frame.Children()) DrawTree(child, painter, afterEach);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("space", &Canvas::space);
  type.Field("order", &Canvas::order);
  type.Field("keepOnScreen", &Canvas::keepOnScreen);
  type.Field("tethered", &Canvas::tethered);
}

void Canvas::OnEnabled() {
  // A world canvas of order 5 sorts at -9995.
  sortingOrder = order + (space == CanvasSpace::World ? kWorldOrder : 0);
  // The first canvas brings the event system into being; the keeping off words counts it.
  EventSystem::Current();
  KeepOffWords::Current().Add(*this);
}

// Undoes the Add in OnEnabled.
void Canvas::OnDisabled() { KeepOffWords::Current().Remove(*this); }

void Canvas::Draw(Painter& painter, const View& /*view*/) { DrawTree(*Frame::Of(object), painter); }

void Canvas::DrawTelling(Painter& painter, const AfterEach& drawn) const {
  DrawTree(*Frame::Of(object), painter, drawn);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace engine
