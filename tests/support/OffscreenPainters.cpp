#include "support/OffscreenPainters.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace engine {
namespace {

/// As a window's painter, but for the shortcuts.
SdlPainter PainterIn(SDL_Window& window, bool skipsClearCopiesOpaque) {
  auto renderer = Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE), "draw with OpenGL");
  const SdlPainter::Drawing drawing = SdlPainter::DrawingOf(*renderer);
  if (drawing != SdlPainter::Drawing::OpenGlOnProcessor)
    throw std::runtime_error("Without a display, OpenGL is not drawn by the processor");
  SdlPainter::Options options = SdlPainter::OptionsFor(drawing);
  options.skipsClearCopiesOpaque = skipsClearCopiesOpaque;
  options.releasesUploaded = true;
  return {std::move(renderer), options};
}

Texture DrawnBy(SdlPainter& painter, const std::function<void(Painter&)>& draw) {
  painter.ForgetUnused();
  // Not black, so that a picture drawn where it should have been left out shows even where it is dark.
  painter.Fill(painter.VisibleArea(), {0.3f, 0.6f, 0.9f, 1}, Blend::Replace);
  draw(painter);
  Texture picture = painter.Capture();
  painter.Present();
  return picture;
}

/// Mesa's OpenGL holds some of what it allocates in globals of its own for the rest of the process. SDL unloads it on
/// quitting, and the leak checker would then find that memory out of reach: kept loaded, it is not.
void KeepOpenGlLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string_view name = info->dlpi_name;
        for (const std::string_view part : {"/dri/", "mesa", "LLVM", "libEGL", "libGL", "glapi", "gbm"}) {
          if (name.find(part) != std::string_view::npos)
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

std::string InHex(Pixel pixel) { return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b); }

}  // namespace

OffscreenPainters::Video::Video() {
  // Over whatever the environment asks for, since these painters stand for a window without a graphics card.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("start the video driver that shows nothing");
}

OffscreenPainters::Canvas::Canvas(Vec2i size, bool skipsClearCopiesOpaque)
    : window(Own(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                 "open a window that shows nothing")),
      painter(PainterIn(*window, skipsClearCopiesOpaque)) {}

OffscreenPainters::OffscreenPainters(Vec2i size)
    : shortcuts_(size, /*skipsClearCopiesOpaque=*/true), plain_(size, /*skipsClearCopiesOpaque=*/false) {
  KeepOpenGlLoaded();
}

std::string OffscreenPainters::Differences(const std::function<void(Painter&)>& draw) {
  const Texture taken = DrawnBy(shortcuts_.painter, draw);
  Texture plain = DrawnBy(plain_.painter, draw);
  int count = 0;
  std::string first;
  for (int y = 0; y < plain.Size().y; ++y) {
    for (int x = 0; x < plain.Size().x; ++x) {
      if (taken.At(x, y) != plain.At(x, y) && count++ == 0) {
        first = fmt::format("({}, {}): {} with the shortcuts, {} without", x, y, InHex(taken.At(x, y)),
                            InHex(plain.At(x, y)));
      }
    }
  }
  lastPicture_ = std::move(plain);
  return count == 0 ? "" : fmt::format("{} pixels differ, the first at {}", count, first);
}

}  // namespace engine
