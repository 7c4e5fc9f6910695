#include "engine/ui/KeepOffWords.h"

#include "engine/core/EnabledList.h"
#include "engine/core/Find.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// How far ahead of the point that a figure stands on its face lies, in world units: the art faces right.
constexpr float kFaceAhead = 0.125f;

Rect Spanned(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Shows(const Text& text) { return text.IsEnabled() && !text.text.empty() && text.color.a > 0; }

/// Whether the object or any below it has a text to show, before anything is laid out.
bool MayShowText(const Object& object) {
  if (!object.IsActive()) return false;
  if (const auto group = object.Get<CanvasGroup>(); group && group->alpha <= 0) return false;
  for (const auto& text : object.GetAll<Text>()) {
    if (Shows(*text)) return true;
  }
  return std::ranges::any_of(object.Children(), [](const Object* child) { return MayShowText(*child); });
}

void AddLines(const Text& text, const Frame& frame, std::vector<Rect>& lines) {
  for (const Text::ShownLine& line : text.ShownLines(frame)) {
    if (line.end > line.begin && line.onScreen.width > 0 && line.onScreen.height > 0) lines.push_back(line.onScreen);
  }
}

/// The lines of the texts at or below the frame, and whether any of them is drawn: one within what the masks leave.
bool ShownLines(const Frame& frame, bool inSight, std::vector<Rect>& lines) {
  if (frame.alpha <= 0) return false;
  inSight = inSight && frame.clip.Overlaps(frame.OnScreen());
  bool shows = false;
  for (const auto& text : frame.object->GetAll<Text>()) {
    if (!text->IsEnabled() || text->text.empty()) continue;
    AddLines(*text, frame, lines);
    shows = shows || (inSight && text->color.a > 0);
  }
  for (const Frame& child : frame.Children()) shows = ShownLines(child, inSight, lines) || shows;
  return shows;
}

/// Upwards as little as it can, or failing that downwards, so that `area` overlaps none of `taken`; downwards first
/// if `down`. Below a face is the body of its figure: what meets one of `faces` on its way down stands beside it
/// instead, at that height, on the nearer side if it can, and goes on down over the figure only where it finds no
/// other way.
Vec2 WayAmong(const Rect& area, const std::vector<Rect>& taken, const std::vector<Rect>& faces, const Rect& picture,
              float gap, bool down) {
  constexpr int kTries = 12;
  const auto free = [&](const Rect& place) {
    return std::ranges::none_of(taken, [&](const Rect& each) { return each.Overlaps(place); });
  };
  for (const bool overFigures : {false, true}) {
    for (const float direction : {down ? -1.f : 1.f, down ? 1.f : -1.f}) {
      // Upwards, the second round would find what the first did not.
      if (overFigures && direction > 0) continue;
      Rect moved = area;
      for (int i = 0; i < kTries; ++i) {
        const auto hit = std::ranges::find_if(taken, [&](const Rect& each) { return each.Overlaps(moved); });
        if (hit == taken.end()) return moved.Min() - area.Min();
        if (direction < 0 && !overFigures && std::ranges::find(faces, *hit) != faces.end()) {
          const bool right = moved.Centre().x >= hit->Centre().x;
          for (const bool toTheRight : {right, !right}) {
            Rect beside = moved;
            beside.x = toTheRight ? hit->Max().x + gap : hit->Min().x - gap - moved.width;
            if (beside.x >= picture.x && beside.Max().x <= picture.Max().x && free(beside))
              return beside.Min() - area.Min();
          }
          break;
        }
        moved.y = direction > 0 ? hit->Max().y + gap : hit->Min().y - gap - moved.height;
        if (moved.y < picture.Min().y || moved.Max().y > picture.Max().y) break;
      }
    }
  }
  return {0, 0};
}

/// The screen canvas that shows a text, unless a group on the way to it hides it, which spares laying out what is
/// faded out.
const Canvas* ShowingScreenCanvas(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const auto group = at->Get<CanvasGroup>(); group && group->alpha <= 0) return nullptr;
    if (const auto canvas = at->Get<Canvas>()) {
      return canvas->space == CanvasSpace::Screen && canvas->IsActiveAndEnabled() ? canvas.Get() : nullptr;
    }
  }
  return nullptr;
}

bool WithinWorldCanvas(const Object& object) {
  for (const Object* at = object.Parent(); at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>(); canvas && canvas->space == CanvasSpace::World) return true;
  }
  return false;
}

/// What the world shows that must stay in sight: the words painted on a sprite that is drawn, or a marker, with the
/// object and the renderer of a marker, on which its own interface may lie and which moves with it.
struct Sight {
  const Object* owner = nullptr;
  Ref<SpriteRenderer> marker;
  Rect area;
  bool face = false;
};

std::vector<Sight> WorldSights(const WorldOnScreen& onScreen, const Rect& picture) {
  std::vector<Sight> seen;
  const auto cameras = FindAll<Camera>();
  // What a camera of its own draws into a picture is not where the world is.
  const auto staged = [&](const Object& object) {
    return std::ranges::any_of(
        cameras, [&](const Ref<Camera>& camera) { return camera->stage && object.IsWithin(*camera->stage); });
  };
  const auto add = [&](const Ref<SpriteRenderer>& marker, const Rect& world, bool face = false) {
    if (const Rect area = onScreen(world); area.Overlaps(picture))
      seen.push_back({marker ? &marker->object : nullptr, marker, area, face});
  };
  for (const auto& renderer : SpriteRenderer::Live()) {
    // Whatever it shows now, after an animation has changed its frame or a director its sprite.
    const Sprite* shown = renderer->sprite.Get();
    if (!shown || shown->words.empty() || !renderer->MayShowIn(onScreen.Seen()) || staged(renderer->object)) continue;
    for (const Rect& words : WordsOnTheirGround(*renderer)) add(nullptr, words);
  }
  for (const KeptClear* marker : KeptClear::Live()) {
    const auto renderer = marker->Get<SpriteRenderer>();
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->sprite.Get() || renderer->color.a <= 0 ||
        staged(marker->object))
      continue;
    add(renderer, renderer->Bounds());
  }
  for (const Face* face : Face::Live()) {
    if (const auto drawn = face->Drawn(); drawn && drawn->Overlaps(onScreen.Seen()) && !staged(face->object))
      add(nullptr, *drawn, true);
  }
  return seen;
}

}  // namespace

std::vector<Rect> WordsOnTheirGround(const SpriteRenderer& renderer) {
  constexpr float kGround = 2;
  std::vector<Rect> words = renderer.Words();
  if (words.empty()) return words;
  const Vec2 around = kGround * glm::abs(renderer.object.Scale()) / renderer.sprite.Get()->pixelsPerUnit;
  for (Rect& each : words) each = Rect::FromCorners(each.Min() - around, each.Max() + around);
  return words;
}

void Face::Describe(Type<Face>& type) {
  type.Field("width", &Face::width);
  type.Field("height", &Face::height);
  type.Field("below", &Face::below);
}

const std::vector<Face*>& Face::Live() { return EnabledList<Face>(); }

std::optional<Rect> Face::Drawn() const {
  const auto renderer = Get<SpriteRenderer>();
  if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->sprite.Get() || renderer->color.a <= 0)
    return std::nullopt;
  // A figure's head stands over the point it stands on, whatever its arms or a bag do beside it.
  const Rect drawn = renderer->Bounds();
  const Vec2 size = Vec2(width, height) * glm::abs(object.Scale());
  const float ahead = renderer->flipX == (object.Scale().x < 0) ? kFaceAhead : -kFaceAhead;
  const float middle = renderer->DrawnAt().x + ahead * std::abs(object.Scale().x), top = drawn.Max().y;
  const float brow = top - below * std::abs(object.Scale().y);
  return Rect::FromCorners({std::max(drawn.x, middle - size.x / 2), std::max(drawn.y, brow - size.y)},
                           {std::min(drawn.Max().x, middle + size.x / 2), brow});
}

void Face::OnEnabled() { JoinEnabledList(this); }

void Face::OnDisabled() { LeaveEnabledList(this); }

const std::vector<KeptClear*>& KeptClear::Live() { return EnabledList<KeptClear>(); }

void KeptClear::OnEnabled() { JoinEnabledList(this); }

void KeptClear::OnDisabled() { LeaveEnabledList(this); }

KeepOffWords& KeepOffWords::Current() { return PerWorld<KeepOffWords>(); }

KeepOffWords::KeepOffWords() {
  World::Current().OnPhase(Phase::Cleanup, [this] {
    making_ = true;
    MakeWays();
    making_ = false;
  });
}

void KeepOffWords::Add(Canvas& canvas) {
  if (std::ranges::find(canvases_, &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void KeepOffWords::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

Vec2 KeepOffWords::MoveOf(const Canvas& canvas) const {
  // While the ways are being made, every frame is where it would be without.
  if (making_ || moves_.empty()) return {};
  for (const Object* at = &canvas.object; at; at = at->Parent()) {
    const auto around = at->Get<Canvas>();
    if (!around || around->space != CanvasSpace::World) continue;
    if (const auto found = moves_.find(around->Serial()); found != moves_.end()) return found->second;
  }
  return {};
}

void KeepOffWords::MakeWays() {
  moves_.clear();
  for (const auto& marker : std::exchange(asides_, {})) {
    if (marker) marker->aside = {};
  }
  std::erase_if(canvases_, [](const Ref<Canvas>& each) { return !each; });
  // Most frames show no interface in the world, and then there is nothing else to look at.
  // Each with the box where it would be without a way, and whatever of its texts or of a canvas of its own among its
  // children, as a bubble's tail, reaches beyond it; and the span of what it draws alone, its lines and that canvas.
  struct Mover {
    const Canvas* canvas;
    Rect area, drawn;
  };
  std::vector<Mover> movers;
  // The plates of those whose words lie beyond the edge of the picture, with a rim of the plate within it.
  std::vector<Rect> rims;
  for (const auto& canvas : canvases_) {
    if (canvas->space != CanvasSpace::World || !canvas->IsActiveAndEnabled() || WithinWorldCanvas(canvas->object) ||
        !MayShowText(canvas->object))
      continue;
    const auto natural = Frame::Of(canvas->object);
    std::vector<Rect> lines;
    if (!natural) continue;
    if (!ShownLines(*natural, true, lines)) {
      const auto plate = canvas->Get<Image>();
      if (plate && plate->IsEnabled() && plate->color.a > 0 && natural->alpha > 0) {
        const Rect rim = Intersection(natural->OnScreen(), natural->clip);
        if (rim.width > 0 && rim.height > 0) rims.push_back(rim);
      }
      continue;
    }
    Rect area = natural->OnScreen(), drawn = lines.empty() ? area : lines.front();
    for (const Rect& line : lines) {
      area = Spanned(area, line);
      drawn = Spanned(drawn, line);
    }
    // And what a canvas of its own among its children draws, which moves with it, as a bubble's tail.
    for (const Object* child : canvas->object.Children()) {
      const auto inner = child->IsActive() ? child->Get<Canvas>() : nullptr;
      if (!inner || inner->space != CanvasSpace::World || !inner->IsEnabled()) continue;
      const auto image = child->Get<Image>();
      const auto part = image && image->IsEnabled() ? Frame::Of(*child) : std::nullopt;
      // Whole, even where the edge of the picture cuts it off now: the way made may bring it into sight, as a
      // bubble over one who stands at the edge, moved aside, brings its tail.
      if (part && part->alpha > 0) {
        area = Spanned(area, part->OnScreen());
        drawn = Spanned(drawn, part->OnScreen());
      }
    }
    movers.push_back({canvas.Get(), area, drawn});
  }
  if (movers.empty()) return;
  const Rect picture = PictureArea();
  // Two pixels of the world picture apart.
  const float gap = 4 * CanvasScale();
  // Pieces of interface closer than a pixel of the world picture are drawn as one, as the tip of a tail on the edge of
  // the bubble below it: each keeps that pixel clear round it.
  const auto withItsPixel = [pixel = gap / 2](const Rect& area) {
    return Rect::FromCorners(area.Min() - Vec2(pixel), area.Max() + Vec2(pixel));
  };
  const auto onScreen = WorldOnScreen::Now();
  const auto sights = onScreen ? WorldSights(*onScreen, picture) : std::vector<Sight>();
  std::vector<Rect> taken, faces;
  for (const Sight& sight : sights) {
    if (!sight.owner) taken.push_back(sight.area);
    if (sight.face) faces.push_back(sight.area);
  }
  for (const Rect& rim : rims) taken.push_back(withItsPixel(rim));
  Frames frames;
  for (const Text* text : Text::Live()) {
    if (!Shows(*text)) continue;
    const Canvas* canvas = ShowingScreenCanvas(text->object);
    if (!canvas) continue;
    const auto frame = frames.Of(text->object);
    if (!frame || frame->alpha <= 0) continue;
    std::vector<Rect> lines;
    AddLines(*text, *frame, lines);
    for (const Rect& line : lines) taken.push_back(withItsPixel(line));
    // And the panel that the words stand on, such as a notice's, which is no place for a hint either.
    for (const Object* at = text->object.Parent(); at && at != &canvas->object; at = at->Parent()) {
      const auto panel = at->Get<Image>();
      if (!panel || !panel->IsEnabled() || panel->color.a <= 0) continue;
      if (const auto around = frames.Of(*at); around && around->alpha > 0)
        taken.push_back(withItsPixel(Intersection(around->OnScreen(), around->clip)));
      break;
    }
  }
  std::ranges::sort(movers, {}, [](const Mover& each) { return std::pair(each.canvas->order, each.canvas->Serial()); });
  for (auto [canvas, area, drawn] : movers) {
    // A marker's own interface stands beside it, and the two move as one: what makes way is what they draw, the marker
    // and the words of its key, and not the box that the key is laid out in.
    const Sight* own = nullptr;
    std::vector<Rect> avoided = taken;
    for (const Sight& sight : sights) {
      if (!sight.owner) continue;
      if (!canvas->object.IsWithin(*sight.owner)) {
        avoided.push_back(sight.area);
      } else if (!own) {
        own = &sight;
        area = Spanned(drawn, sight.area);
      }
    }
    // A marker with its own interface makes way first the way it points, towards what it marks: the arrow at the head
    // of a flight, turned to point down it, goes down towards the steps rather than up through the lamps of a room
    // into the rock above.
    const bool pointsDown = own && own->marker && own->marker->flipY != (own->marker->object.Scale().y < 0);
    const Vec2 move = WayAmong(area, avoided, faces, picture, gap, pointsDown);
    if (move != Vec2(0)) {
      moves_[canvas->Serial()] = move;
      if (own && own->marker) {
        const Vec2 perUnit = (*onScreen)(Vec2(1, 1)) - (*onScreen)(Vec2(0, 0));
        own->marker->aside = move / perUnit;
        asides_.push_back(own->marker);
      }
    }
    taken.push_back(withItsPixel(Rect::FromCorners(area.Min() + move, area.Max() + move)));
  }
}

}  // namespace engine
