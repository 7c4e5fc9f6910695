#include "engine/ui/Frame.h"

#include "engine/core/Find.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Arrange.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kLockedAlpha = 0.45f;

Frame RootFrame(const Canvas& canvas) {
  const Rect picture = PictureArea();
  Frame frame;
  frame.object = &canvas.object;
  frame.scale = Vec2(CanvasScale());
  frame.clip = Rect::FromCorners({0, 0}, Screen::Size());
  if (canvas.space == CanvasSpace::Screen) {
    frame.rect = Rect::FromCorners({0, 0}, picture.Size() / frame.scale);
    frame.corner = picture.Min();
    return frame;
  }
  frame.clip = picture;
  frame.rect = Anchored(canvas.object, {0, 0});
  const auto onScreen = WorldOnScreen::Now();
  const Vec2 place = onScreen ? (*onScreen)(canvas.Position()) : canvas.Position();
  frame.corner = place + frame.rect.Min() * frame.scale;
  if (canvas.keepOnScreen) {
    const Vec2 size = frame.rect.Size() * frame.scale;
    frame.corner = glm::max(picture.Min(), glm::min(frame.corner, picture.Max() - size));
    // Whole or not at all: it stays at the edge while its object is within half its size beyond, and then goes.
    const Vec2 beyond = glm::max(picture.Min() - place, place - picture.Max());
    if (canvas.tethered && (beyond.x > size.x / 2 || beyond.y > size.y / 2))
      frame.clip = Rect::FromCorners(frame.corner, frame.corner);
  }
  // Within the picture still: a way is made only there.
  frame.corner += KeepOffWords::Current().MoveOf(canvas);
  frame.corner = glm::round(frame.corner);
  return frame;
}

}  // namespace

Rect PictureArea() {
  const Vec2i fits = Screen::Size() / kNativeResolution;
  const Vec2i size = kNativeResolution * std::max(1, std::min(fits.x, fits.y));
  const Vec2i corner = (Screen::Size() - size) / 2;
  return Rect::FromCorners(corner, corner + size);
}

float CanvasScale() { return PictureArea().width / Canvas::kReferenceSize.x; }

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

std::optional<Frame> Frame::Of(const Object& object) {
  const auto canvas = object.Get<Canvas>();
  const bool followsWorld = canvas && canvas->space == CanvasSpace::World;
  if (const auto parent = object.Parent() && !followsWorld ? Of(*object.Parent()) : std::nullopt)
    return parent->Child(object, ArrangeChild(*parent->object, parent->rect.Size(), object));
  if (!canvas) return std::nullopt;
  Frame root = RootFrame(*canvas);
  root.Settle();
  return root;
}

std::optional<Frame> Frames::Of(const Object& object) {
  if (const auto found = known_.find(&object); found != known_.end()) return found->second;
  const auto canvas = object.Get<Canvas>();
  const bool followsWorld = canvas && canvas->space == CanvasSpace::World;
  std::optional<Frame> frame;
  if (const auto parent = object.Parent() && !followsWorld ? Of(*object.Parent()) : std::nullopt) {
    const Object& around = *parent->object;
    if (!around.Get<Stack>() && !around.Get<Grid>()) {
      // Each in a place of its own, which is all there is to lay out.
      frame = parent->Child(object, ArrangeChild(around, parent->rect.Size(), object));
    } else {
      // Siblings in a line are laid out together; an inactive object among them would make room for itself.
      for (const auto& [child, place] : ArrangeChildren(around, parent->rect.Size(), &object)) {
        if (child == &object) {
          frame = parent->Child(object, place);
        } else if (const auto own = child->Get<Canvas>(); own && own->space == CanvasSpace::World) {
          // A canvas in the world among them, as a bubble's tail, stands where its own object does.
          continue;
        } else if (object.IsActive()) {
          known_.try_emplace(child, parent->Child(*child, place));
        }
      }
    }
  } else if (canvas) {
    frame = Frame::Of(object);
  }
  known_.insert_or_assign(&object, frame);
  return frame;
}

std::vector<Frame> Frame::Children() const {
  std::vector<Frame> children;
  for (const auto& [child, place] : ArrangeChildren(*object, rect.Size())) {
    if (!child->Get<Canvas>()) children.push_back(Child(*child, place));
  }
  return children;
}

Rect Frame::OnScreen() const { return Rect::FromCorners(corner, corner + rect.Size() * scale); }

Frame Frame::Child(const Object& child, const Rect& place) const {
  Frame frame = *this;
  frame.object = &child;
  frame.rect = place;
  frame.corner += place.Min() * scale;
  if (object->Get<Mask>() || object->Get<ScrollView>()) frame.clip = Intersection(clip, OnScreen());
  frame.Settle();
  return frame;
}

void Frame::Settle() {
  if (const Vec2 own = glm::abs(object->LocalScale()); own != Vec2(1)) {
    corner += PivotOf(*object) * rect.Size() * scale * (1.f - own);
    scale *= own;
  }
  if (const auto group = object->Get<CanvasGroup>()) {
    alpha *= Clamp01(group->alpha);
    takesPointers &= group->blocksPointer;
  }
  if (const auto selectable = object->Get<Selectable>()) {
    control = selectable.Get();
    // A control that nothing can navigate to is a display, such as a progress bar, and is not dimmed.
    if (!control->interactable && control->navigation.mode != NavigationMode::None) alpha *= kLockedAlpha;
  }
}

}  // namespace engine
