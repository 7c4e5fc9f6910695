#include "engine/ui/Frame.h"

#include "engine/core/Find.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Arrange.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kLockedAlpha = 0.45f;

/// The largest whole multiple of the native picture, in the middle of the screen.
Rect Picture() {
  const Vec2i fits = Screen::Size() / kNativeResolution;
  const Vec2i size = kNativeResolution * std::max(1, std::min(fits.x, fits.y));
  const Vec2i corner = (Screen::Size() - size) / 2;
  return Rect::FromCorners(corner, corner + size);
}

Vec2 WorldToScreen(Vec2 point) {
  const auto cameras = FindAll<Camera>();
  const auto camera = std::ranges::find_if(cameras, [](const auto& each) { return !each->stage; });
  if (camera == cameras.end()) return point;
  // A render texture is shown in the middle of the screen, pixel for pixel.
  return (*camera)->WorldToScreen(point) + Vec2(Screen::Size() - (*camera)->TargetSize()) / 2.f;
}

Rect Spanning(Vec2 corner, Vec2 opposite) {
  return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
}

/// How far each world canvas, by its serial, moved to make way at the end of the last frame.
struct WaysMade {
  bool watching = false;
  bool making = false;
  std::map<std::uint64_t, Vec2> moves;
};

/// Whether a text at or below the frame is drawn.
bool ShowsText(const Frame& frame) {
  if (frame.alpha <= 0 || !frame.clip.Overlaps(frame.OnScreen())) return false;
  for (const auto& text : frame.object->GetAll<Text>()) {
    if (text->IsEnabled() && !text->text.empty() && text->color.a > 0) return true;
  }
  return std::ranges::any_of(frame.Children(), ShowsText);
}

void ShownLines(const Frame& frame, std::vector<Rect>& lines) {
  if (frame.alpha <= 0) return;
  for (const auto& text : frame.object->GetAll<Text>()) {
    if (!text->IsEnabled() || text->text.empty()) continue;
    for (const Text::ShownLine& line : text->ShownLines()) {
      if (line.end > line.begin && line.onScreen.width > 0 && line.onScreen.height > 0) lines.push_back(line.onScreen);
    }
  }
  for (const Frame& child : frame.Children()) ShownLines(child, lines);
}

/// Upwards as little as it can, or failing that downwards, so that `area` overlaps none of `taken`.
Vec2 WayAmong(const Rect& area, const std::vector<Rect>& taken, const Rect& picture, float gap) {
  constexpr int kTries = 12;
  for (const float direction : {1.f, -1.f}) {
    Rect moved = area;
    for (int i = 0; i < kTries; ++i) {
      const auto hit = std::ranges::find_if(taken, [&](const Rect& each) { return each.Overlaps(moved); });
      if (hit == taken.end()) return {0, moved.y - area.y};
      moved.y = direction > 0 ? hit->Max().y + gap : hit->Min().y - gap - moved.height;
      if (moved.y < picture.Min().y || moved.Max().y > picture.Max().y) break;
    }
  }
  return {0, 0};
}

bool WithinWorldCanvas(const Object& object) {
  for (const Object* at = object.Parent(); at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>(); canvas && canvas->space == CanvasSpace::World) return true;
  }
  return false;
}

void MakeWays(WaysMade& ways) {
  ways.moves.clear();
  // Most frames show no interface in the world, and then there is nothing else to look at.
  std::vector<const Canvas*> screens, movers;
  for (const auto& canvas : FindAll<Canvas>()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    if (canvas->space == CanvasSpace::Screen) {
      screens.push_back(canvas.Get());
    } else if (!WithinWorldCanvas(canvas->object) && ShowsText(*Frame::Of(canvas->object))) {
      movers.push_back(canvas.Get());
    }
  }
  if (movers.empty()) return;
  const Rect picture = Picture();
  // Two pixels of the world picture apart.
  const float gap = 4 * CanvasScale();
  std::vector<Rect> taken;
  const auto cameras = FindAll<Camera>();
  for (const auto& renderer : SpriteRenderer::Lettered()) {
    // What a camera of its own draws into a picture is not where the world is.
    const auto staged = [&](const Ref<Camera>& camera) {
      return camera->stage && renderer->object.IsWithin(*camera->stage);
    };
    if (renderer->color.a <= 0 || std::ranges::any_of(cameras, staged)) continue;
    for (const Rect& words : renderer->Words()) {
      const Rect seen = Spanning(WorldToScreen(words.Min()), WorldToScreen(words.Max()));
      if (seen.Overlaps(picture)) taken.push_back(seen);
    }
  }
  for (const Canvas* canvas : screens) ShownLines(*Frame::Of(canvas->object), taken);
  std::ranges::sort(movers, {}, [](const Canvas* each) { return std::pair(each->order, each->Serial()); });
  for (const Canvas* canvas : movers) {
    // While the ways are being made, every frame is where it would be without.
    const Frame natural = *Frame::Of(canvas->object);
    // The box, and whatever of its texts reaches beyond it.
    std::vector<Rect> lines;
    ShownLines(natural, lines);
    Rect area = natural.OnScreen();
    for (const Rect& line : lines)
      area = Rect::FromCorners(glm::min(area.Min(), line.Min()), glm::max(area.Max(), line.Max()));
    const Vec2 move = WayAmong(area, taken, picture, gap);
    if (move != Vec2(0)) ways.moves[canvas->Serial()] = move;
    taken.push_back(Rect::FromCorners(area.Min() + move, area.Max() + move));
  }
}

void RemakeWays() {
  WaysMade& ways = PerWorld<WaysMade>();
  ways.making = true;
  MakeWays(ways);
  ways.making = false;
}

/// Every interface in the world moves off the words painted on sprites, and off the texts of the screen's interface
/// and of the world canvases before it, by order and then age. A canvas within another moves with it. The ways are made
/// once a frame, when all has moved and before it is drawn, and hold until the next.
Vec2 WayMade(const Canvas& canvas) {
  WaysMade& ways = PerWorld<WaysMade>();
  if (ways.making) return {};
  if (!std::exchange(ways.watching, true)) {
    World::Current().OnPhase(Phase::Cleanup, RemakeWays);
    RemakeWays();
  }
  if (ways.moves.empty()) return {};
  for (const Object* at = &canvas.object; at; at = at->Parent()) {
    const auto around = at->Get<Canvas>();
    if (!around || around->space != CanvasSpace::World) continue;
    if (const auto found = ways.moves.find(around->Serial()); found != ways.moves.end()) return found->second;
  }
  return {};
}

Frame RootFrame(const Canvas& canvas) {
  const Rect picture = Picture();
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
  const Vec2 place = WorldToScreen(canvas.Position());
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
  frame.corner += WayMade(canvas);
  frame.corner = glm::round(frame.corner);
  return frame;
}

}  // namespace

float CanvasScale() { return Picture().width / Canvas::kReferenceSize.x; }

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

std::optional<Frame> Frame::Of(const Object& object) {
  const auto canvas = object.Get<Canvas>();
  const bool followsWorld = canvas && canvas->space == CanvasSpace::World;
  if (const auto parent = object.Parent() && !followsWorld ? Of(*object.Parent()) : std::nullopt) {
    const auto siblings = ArrangeChildren(*parent->object, parent->rect.Size(), &object);
    return parent->Child(object, std::ranges::find(siblings, &object, &Arranged::object)->rect);
  }
  if (!canvas) return std::nullopt;
  Frame root = RootFrame(*canvas);
  root.Settle();
  return root;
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
