#include "game-support/WordsInTheWay.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepOffWords.h"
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
  /// A marker's object, on which its own interface may lie, and its renderer, with which that interface moves.
  const Object* owner = nullptr;
  const SpriteRenderer* marker = nullptr;
  /// The words of an interface line, as it reads; none for a picture.
  std::string words;
  /// A figure's face.
  bool face = false;
  /// A picture that the world shows through, as a hint's plate: it hides no words, but it is interface all the same.
  bool seeThrough = false;
};

bool Meet(const Rect& a, const Rect& b) {
  const Rect inner{a.x + kSlack, a.y + kSlack, a.width - 2 * kSlack, a.height - 2 * kSlack};
  return inner.width > 0 && inner.height > 0 && inner.Overlaps(b);
}

/// What lies above an object, found before anything is laid out, in one walk up to the root.
struct Above {
  /// The outermost canvas of those it is in.
  const Canvas* outermost = nullptr;
  /// Whether every canvas it is in is switched on.
  bool canvasesShow = true;
  /// What the groups above it leave of its opacity.
  float alpha = 1;
};

Above AboveOf(const Object& object) {
  Above above;
  for (const Object* at = &object; at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>()) {
      above.outermost = canvas.Get();
      above.canvasesShow &= canvas->IsActiveAndEnabled();
    }
    if (const auto group = at->Get<CanvasGroup>()) above.alpha *= Clamp01(group->alpha);
  }
  return above;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// The line as it reads, each icon by the name of its sprite, for the same character stands in for every icon.
std::string Reading(const RichText& rich, const Text::ShownLine& line) {
  const std::size_t end = line.begin + LineWords(rich.characters, line.begin, line.end).size();
  std::string reading;
  for (std::size_t i = line.begin; i < end; ++i) {
    const std::string& icon = rich.styles[rich.styleOf[i]].icon;
    reading += icon.empty() ? EncodeUtf8(std::u32string_view(&rich.characters[i], 1)) : fmt::format("[{}]", icon);
  }
  return reading;
}

void Read(const Text& text, const Frame& frame, const Canvas& outermost, std::vector<Seen>& texts) {
  const RichText rich = RichText::Parse(text.text, text.richText);
  const std::u32string& characters = rich.characters;
  for (const Text::ShownLine& line : text.ShownLines(frame)) {
    // A line that takes no room, as one of a key that the device in hand lacks, shows nothing.
    const bool empty = line.onScreen.width <= 0 || line.onScreen.height <= 0;
    if (empty || line.opacity < kSeen || line.end <= line.begin || line.end > characters.size()) continue;
    std::string words = Reading(rich, line);
    texts.push_back({fmt::format("\"{}\" ({})", words, text.object.Path()), line.onScreen, &outermost,
                     outermost.space == CanvasSpace::World, nullptr, nullptr, std::move(words)});
  }
}

/// What the screen's interface covers with something opaque, under which the world's interface cannot be seen.
std::vector<Rect> ScreenPanels(Frames& frames) {
  constexpr float kOpaque = 0.9f;
  std::vector<Rect> panels;
  for (const Image* image : Image::Live()) {
    if (image->color.a < kOpaque) continue;
    const Above above = AboveOf(image->object);
    if (above.alpha < kOpaque || !above.canvasesShow) continue;
    const Canvas* canvas = above.outermost;
    if (!canvas || canvas->space != CanvasSpace::Screen) continue;
    if (const auto frame = frames.Of(image->object); frame && frame->alpha >= kOpaque)
      panels.push_back(Intersection(frame->OnScreen(), frame->clip));
  }
  return panels;
}

/// The words painted on what the camera draws, on the ground they are painted on, from the sheets of the frames shown
/// now, and the markers.
std::vector<Seen> PaintedWords(const Rect& screen) {
  std::vector<Seen> painted;
  const auto onScreen = WorldOnScreen::Now();
  if (!onScreen) return painted;
  const auto cameras = FindAll<Camera>();
  const auto drawing =
      std::ranges::find_if(cameras, [](const Ref<Camera>& each) { return !each->stage && each->IsEnabled(); });
  const Rect seenOfWorld = drawing == cameras.end() ? Rect{} : (*drawing)->GetView().bounds;
  for (const auto& renderer : SpriteRenderer::Live()) {
    const auto staged = [&](const Ref<Camera>& camera) {
      return camera->stage && renderer->object.IsWithin(*camera->stage);
    };
    // A flat one is drawn as its shape alone.
    if (!renderer->IsEnabled() || renderer->color.a <= 0 || renderer->material == Material::Flat ||
        !renderer->MayShowIn(seenOfWorld) || std::ranges::any_of(cameras, staged))
      continue;
    for (const Rect& words : WordsOnTheirGround(*renderer)) {
      if (const Rect seen = (*onScreen)(words); seen.Overlaps(screen))
        painted.push_back({renderer->sprite.Name(), seen});
    }
  }
  for (const KeptClear* marker : KeptClear::Live()) {
    const auto renderer = marker->Get<SpriteRenderer>();
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->sprite.Get() || renderer->color.a <= 0 ||
        !renderer->MayShowIn(seenOfWorld))
      continue;
    if (const Rect seen = (*onScreen)(renderer->Bounds()); seen.Overlaps(screen))
      painted.push_back(
          {.what = marker->object.Path(), .onScreen = seen, .owner = &marker->object, .marker = renderer.Get()});
  }
  for (const Face* face : Face::Live()) {
    const auto drawn = face->Drawn();
    if (!drawn || !drawn->Overlaps(seenOfWorld) || std::ranges::any_of(cameras, [&](const Ref<Camera>& camera) {
          return camera->stage && face->object.IsWithin(*camera->stage);
        }))
      continue;
    if (const Rect seen = (*onScreen)(*drawn); seen.Overlaps(screen))
      painted.push_back({.what = face->object.Path(), .onScreen = seen, .face = true});
  }
  return painted;
}

/// The opaque pictures on which the world's interface shows its texts, such as a bubble's, with the dots of one who
/// speaks in the box: what stands there covers what is beneath as its words do, from the moment it is drawn, while its
/// line is still being typed. A hint's plate lets the world show through it. A bubble is drawn whole, with the tail
/// that points at its speaker from a canvas of its own among its children.
void ReadPanes(const std::vector<std::pair<const Text*, const Canvas*>>& inWorld, Frames& frames,
               std::vector<Seen>& panes) {
  constexpr float kCovers = 0.9f, kHalfShown = 0.5f;
  std::vector<const Canvas*> canvases;
  for (const auto& [text, canvas] : inWorld) {
    if (std::ranges::find(canvases, canvas) == canvases.end()) canvases.push_back(canvas);
  }
  const auto read = [&](const Image& image, const Canvas& canvas) {
    if (!image.IsEnabled() || !image.sprite.Get() || image.color.a <= 0) return;
    const auto frame = frames.Of(image.object);
    // One that is still fading in, or going, is hardly there yet.
    if (!frame || frame->alpha < kHalfShown) return;
    const Rect seen = Intersection(frame->OnScreen(), frame->clip);
    if (seen.width > 0 && seen.height > 0) {
      Seen pane{fmt::format("<{}> ({})", image.sprite.Name(), image.object.Path()), seen, &canvas, true};
      pane.seeThrough = frame->alpha * image.color.a < kCovers;
      panes.push_back(pane);
    }
  };
  for (const Canvas* canvas : canvases) {
    if (const auto image = canvas->Get<Image>()) read(*image, *canvas);
    for (const Object* child : canvas->object.Children()) {
      const auto inner = child->IsActive() ? child->Get<Canvas>() : nullptr;
      if (!inner || inner->space != CanvasSpace::World || !inner->IsEnabled()) continue;
      if (const auto image = child->Get<Image>()) read(*image, *canvas);
    }
  }
}

std::string OnWhat(const Seen& beneath) {
  return beneath.face    ? fmt::format("the face of {}", beneath.what)
         : beneath.owner ? fmt::format("the marker {}", beneath.what)
                         : fmt::format("the words of {}", beneath.what);
}

}  // namespace

std::optional<std::string> WordsInTheWay() {
  constexpr InputScope kInPlay[] = {InputScope::Player, InputScope::Investigation, InputScope::Sitting,
                                    InputScope::Dialog, InputScope::Cutscene};
  if (std::ranges::find(kInPlay, InputScopes::ActiveScope()) == std::end(kInPlay)) return std::nullopt;

  // Most of the time no interface shows in the world, and then nothing else is looked at.
  std::vector<std::pair<const Text*, const Canvas*>> inWorld, onScreen;
  for (const Text* text : Text::Live()) {
    if (text->text.empty() || text->color.a <= 0) continue;
    const Above above = AboveOf(text->object);
    if (above.alpha < kSeen || !above.canvasesShow) continue;
    if (const Canvas* canvas = above.outermost)
      (canvas->space == CanvasSpace::World ? inWorld : onScreen).emplace_back(text, canvas);
  }
  Frames frames;
  std::vector<Seen> texts;
  for (const auto& [text, canvas] : inWorld) {
    if (const auto frame = frames.Of(text->object)) Read(*text, *frame, *canvas, texts);
  }
  if (texts.empty()) return std::nullopt;
  const std::vector<Rect> panels = ScreenPanels(frames);
  std::erase_if(texts, [&](const Seen& text) {
    return std::ranges::any_of(panels, [&](const Rect& panel) { return Within(text.onScreen, panel); });
  });
  if (texts.empty()) return std::nullopt;
  for (const auto& [text, canvas] : onScreen) {
    if (const auto frame = frames.Of(text->object)) Read(*text, *frame, *canvas, texts);
  }
  const std::vector<Seen> painted = PaintedWords(Rect::FromCorners({0, 0}, Screen::Size()));
  // A marker and its own interface are one prompt: the one stands beside the other as they stand in the world, wherever
  // they are drawn. By more than a pixel of the world picture they have come apart.
  if (const auto world = WorldOnScreen::Now()) {
    const float apart = 2 * CanvasScale() + kSlack;
    for (const Seen& marker : painted) {
      const auto own = std::ranges::find_if(texts, [&](const Seen& text) {
        return marker.marker && text.inWorld && text.canvas->object.IsWithin(*marker.owner);
      });
      const auto frame = own == texts.end() ? std::nullopt : frames.Of(own->canvas->object);
      if (!frame) continue;
      const Vec2 drawn = frame->corner - frame->rect.Min() * frame->scale - (*world)(marker.marker->DrawnAt());
      const Vec2 laidOut = (*world)(own->canvas->object.Position()) - (*world)(marker.marker->Position());
      if (const float off = glm::length(drawn - laidOut); off > apart)
        return fmt::format("{} stands {:.0f} px away from where it belongs beside the marker {}", own->what, off,
                           marker.what);
    }
  }
  // A marker that stands by the player with its own interface, as an arrow on the stairs with its key, moves with them
  // to make way; a face beneath it is as much in the way as words.
  for (const Seen& marker : painted) {
    const auto own = [&](const Seen& text) { return text.inWorld && text.canvas->object.IsWithin(*marker.owner); };
    if (!marker.marker || std::ranges::none_of(texts, own)) continue;
    for (const Seen& face : painted) {
      if (face.face && Meet(marker.onScreen, face.onScreen))
        return fmt::format("the marker {} lies on {}", marker.what, OnWhat(face));
    }
  }
  std::vector<Seen> pieces;
  ReadPanes(inWorld, frames, pieces);
  std::erase_if(pieces, [&](const Seen& pane) {
    return std::ranges::any_of(panels, [&](const Rect& panel) { return Within(pane.onScreen, panel); });
  });
  pieces.insert(pieces.begin(), texts.begin(), texts.end());
  static const std::vector<Seen> kNothingPainted;
  // Less than a pixel of the world picture apart, two pieces of interface are drawn as one: the tip of a bubble's tail
  // on the edge of the bubble below it is drawn into that bubble.
  const float touching = 2 * CanvasScale() + kSlack;
  const auto near = [&](const Rect& area) {
    return Rect::FromCorners(area.Min() - Vec2(touching), area.Max() + Vec2(touching));
  };
  for (const Seen& piece : pieces) {
    if (!piece.inWorld) continue;
    // The world shows through a hint's plate: it lies on what it must not hide only with its words.
    for (const Seen& words : piece.seeThrough ? kNothingPainted : painted) {
      if (words.owner && piece.canvas->object.IsWithin(*words.owner)) continue;
      if (Meet(piece.onScreen, words.onScreen)) return fmt::format("{} lies on {}", piece.what, OnWhat(words));
    }
    for (const Seen& other : pieces) {
      if (other.canvas != piece.canvas && (&other < &piece || !other.inWorld) &&
          Meet(piece.onScreen, near(other.onScreen)))
        return fmt::format("{} lies on {}", piece.what, other.what);
    }
  }
  // Two prompts in the world at once, of which one says nothing that the other does not: the player asks which is
  // meant. A picture in a prompt, other than what it stands on, says something too. Keys alone say what they are for
  // only where they stand: one beneath a key with words, as over the head of the player beneath a hint, is the same.
  const auto columnOf = [&](const Canvas* canvas) {
    Rect column;
    bool any = false;
    for (const Seen& each : texts) {
      if (each.canvas != canvas) continue;
      column = any ? Rect::FromCorners(glm::min(column.Min(), each.onScreen.Min()),
                                       glm::max(column.Max(), each.onScreen.Max()))
                   : each.onScreen;
      any = true;
    }
    return column;
  };
  const auto keysAlone = [&](const Canvas* canvas) {
    return std::ranges::all_of(texts, [&](const Seen& each) {
      return each.canvas != canvas ||
             (each.words.find(' ') == std::string::npos && each.words.starts_with('[') && each.words.ends_with(']'));
    });
  };
  std::vector<std::pair<const Canvas*, std::string>> said;
  for (const Seen& text : texts) {
    if (text.inWorld) said.emplace_back(text.canvas, text.words);
  }
  for (const Image* image : Image::Live()) {
    if (!image->sprite.Get()) continue;
    const Above above = AboveOf(image->object);
    const Canvas* canvas = above.outermost;
    if (!canvas || canvas->space != CanvasSpace::World || &image->object == &canvas->object ||
        image->color.a * above.alpha < kSeen || !above.canvasesShow)
      continue;
    said.emplace_back(canvas, fmt::format("<{}>", image->sprite.Name()));
  }
  const auto says = [&](const Canvas* canvas, const std::string& words) {
    return std::ranges::find(said, std::pair(canvas, words)) != said.end();
  };
  for (const Seen& text : texts) {
    if (!text.inWorld) continue;
    for (const Seen& other : texts) {
      if (!other.inWorld || other.canvas == text.canvas || other.words != text.words) continue;
      const bool saidAlready = std::ranges::all_of(
          said, [&](const auto& each) { return each.first != text.canvas || says(other.canvas, each.second); });
      const Rect a = columnOf(text.canvas), b = columnOf(other.canvas);
      const bool oneAboveTheOther = a.Min().x < b.Max().x && b.Min().x < a.Max().x;
      if (saidAlready && (!keysAlone(text.canvas) || oneAboveTheOther))
        return fmt::format("{} shows as well as {}", text.what, other.what);
    }
  }
  return std::nullopt;
}

}  // namespace sorvane
