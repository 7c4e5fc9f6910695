#include "support/OffscreenPainters.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL_opengl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <cstring>

namespace engine {
namespace {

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

/// As a window's painter, but for the shortcuts.
SdlPainter PainterIn(SDL_Window& window, bool skipsClearCopiesOpaque) {
  auto renderer = Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE), "draw with OpenGL");
  // Also where it is not the renderer wanted, whatever of OpenGL has been loaded by now stays.
  KeepOpenGlLoaded();
  const SdlPainter::Drawing drawing = SdlPainter::DrawingOf(*renderer);
  if (drawing != SdlPainter::Drawing::OpenGlOnProcessor) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    throw std::runtime_error(fmt::format("Asked for Mesa's software renderer, SDL draws with {} on {}",
                                         info.name ? info.name : "an unknown renderer",
                                         name ? name : "an unknown driver"));
  }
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

/// Where Mesa's software renderer stands among the devices that EGL lists, as SDL counts them.
int SoftwareDevice() {
  // Kept open, as OpenGL is: see above.
  void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!egl) throw std::runtime_error(fmt::format("There is no EGL library: {}", dlerror()));
  const auto procedure = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
  const auto queryDevices =
      reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(procedure ? procedure("eglQueryDevicesEXT") : nullptr);
  const auto queryString =
      reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(procedure ? procedure("eglQueryDeviceStringEXT") : nullptr);
  if (!queryDevices || !queryString) throw std::runtime_error("EGL cannot list its devices");
  std::array<EGLDeviceEXT, 32> devices{};
  EGLint count = 0;
  if (!queryDevices(devices.size(), devices.data(), &count)) count = 0;
  for (EGLint i = 0; i < count; ++i) {
    const char* extensions = queryString(devices[i], EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_device_software")) return i;
  }
  throw std::runtime_error(fmt::format("Mesa's software renderer is not among the {} devices that EGL lists", count));
}

std::string InHex(Pixel pixel) { return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b); }

}  // namespace

OffscreenPainters::Video::Video() {
  // Over whatever the environment asks for, since these painters stand for a window without a graphics card.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  // That driver takes the first device that EGL lists, which is a graphics card wherever there is one.
  SDL_SetHintWithPriority("SDL_HINT_EGL_DEVICE", std::to_string(SoftwareDevice()).c_str(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("start the video driver that shows nothing");
}

OffscreenPainters::Canvas::Canvas(Vec2i size, bool skipsClearCopiesOpaque)
    : window(Own(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
                 "open a window that shows nothing")),
      painter(PainterIn(*window, skipsClearCopiesOpaque)) {}

std::unique_ptr<OffscreenPainters> OffscreenPainters::Open(Vec2i size, std::string& whyNot) {
  try {
    return std::unique_ptr<OffscreenPainters>(new OffscreenPainters(size));
  } catch (const std::exception& error) {
    whyNot = fmt::format("No OpenGL on the processor without a display: {}", error.what());
    return nullptr;
  }
}

OffscreenPainters::OffscreenPainters(Vec2i size)
    : shortcuts_(size, /*skipsClearCopiesOpaque=*/true), plain_(size, /*skipsClearCopiesOpaque=*/false) {}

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
