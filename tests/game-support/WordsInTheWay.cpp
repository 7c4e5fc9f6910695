#include "game-support/WordsInTheWay.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-support/LineWords.h"
#include "input/InputScopes.h"

namespace sorvane {
namespace {

/// A line that is on its way in or out, or half typed, is not yet read.
constexpr float kSeen = 0.5f;
/// Rectangles that meet by less than this, in pixels of the screen, are a matter of rounding.
constexpr float kSlack = 1;

struct Seen {
  std::string what;
  Rect onScreen;
  /// The outermost canvas of the text's own, which lays out its texts side by side; none for painted words.
  const Canvas* canvas = nullptr;
  bool inWorld = false;
};

bool Meet(const Rect& a, const Rect& b) {
  const Rect inner{a.x + kSlack, a.y + kSlack, a.width - 2 * kSlack, a.height - 2 * kSlack};
  return inner.width > 0 && inner.height > 0 && inner.Overlaps(b);
}

/// As the camera draws the world into the middle of the screen.
std::optional<Rect> OnScreen(const Rect& world) {
  for (const auto& camera : FindAll<Camera>()) {
    if (camera->stage || !camera->IsActiveAndEnabled()) continue;
    const Vec2 offset = Vec2(Screen::Size() - camera->TargetSize()) / 2.f;
    const Vec2 a = camera->WorldToScreen(world.Min()) + offset, b = camera->WorldToScreen(world.Max()) + offset;
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  }
  return std::nullopt;
}

const Canvas* OutermostCanvas(const Object& object) {
  const Canvas* outermost = nullptr;
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>()) outermost = canvas.Get();
  }
  return outermost;
}

bool CanvasesShow(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>(); canvas && !canvas->IsActiveAndEnabled()) return false;
  }
  return true;
}

/// What the screen's interface covers with something opaque, under which the world's interface cannot be seen.
std::vector<Rect> ScreenPanels() {
  constexpr float kOpaque = 0.9f;
  std::vector<Rect> panels;
  for (const auto& image : FindAll<Image>()) {
    if (!image->IsActiveAndEnabled() || image->color.a < kOpaque || !CanvasesShow(image->object)) continue;
    const Canvas* canvas = OutermostCanvas(image->object);
    if (!canvas || canvas->space != CanvasSpace::Screen) continue;
    if (const auto frame = Frame::Of(image->object); frame && frame->alpha >= kOpaque)
      panels.push_back(Intersection(frame->OnScreen(), frame->clip));
  }
  return panels;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

std::string Quoted(const std::u32string& characters, const Text::ShownLine& line) {
  return EncodeUtf8(LineWords(characters, line.begin, line.end));
}

}  // namespace

std::optional<std::string> WordsInTheWay() {
  constexpr InputScope kInPlay[] = {InputScope::Player, InputScope::Investigation, InputScope::Sitting,
                                    InputScope::Dialog, InputScope::Cutscene};
  if (std::ranges::find(kInPlay, InputScopes::ActiveScope()) == std::end(kInPlay)) return std::nullopt;

  std::vector<Seen> painted, texts;
  const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
  const auto cameras = FindAll<Camera>();
  for (const auto& renderer : SpriteRenderer::Lettered()) {
    const auto staged = [&](const Ref<Camera>& camera) {
      return camera->stage && renderer->object.IsWithin(*camera->stage);
    };
    if (renderer->color.a <= 0 || std::ranges::any_of(cameras, staged)) continue;
    for (const Rect& words : renderer->Words()) {
      const auto seen = OnScreen(words);
      if (seen && seen->Overlaps(screen)) painted.push_back({renderer->sprite.Name(), *seen});
    }
  }
  const std::vector<Rect> panels = ScreenPanels();
  for (const auto& text : FindAll<Text>()) {
    if (!text->IsActiveAndEnabled() || text->text.empty() || !CanvasesShow(text->object)) continue;
    const Canvas* canvas = OutermostCanvas(text->object);
    if (!canvas) continue;
    const std::u32string characters = RichText::Parse(text->text, text->richText).characters;
    for (const Text::ShownLine& line : text->ShownLines()) {
      // A line that takes no room, as one of a key that the device in hand lacks, shows nothing.
      const bool empty = line.onScreen.width <= 0 || line.onScreen.height <= 0;
      if (empty || line.opacity < kSeen || line.end <= line.begin || line.end > characters.size()) continue;
      const bool inWorld = canvas->space == CanvasSpace::World;
      if (inWorld && std::ranges::any_of(panels, [&](const Rect& panel) { return Within(line.onScreen, panel); }))
        continue;
      texts.push_back(
          {fmt::format("\"{}\" ({})", Quoted(characters, line), text->object.Path()), line.onScreen, canvas, inWorld});
    }
  }
  for (const Seen& text : texts) {
    if (!text.inWorld) continue;
    for (const Seen& words : painted) {
      if (Meet(text.onScreen, words.onScreen)) return fmt::format("{} lies on the words of {}", text.what, words.what);
    }
    for (const Seen& other : texts) {
      if (other.canvas != text.canvas && (&other < &text || !other.inWorld) && Meet(text.onScreen, other.onScreen))
        return fmt::format("{} lies on {}", text.what, other.what);
    }
  }
  return std::nullopt;
}

}  // namespace sorvane
