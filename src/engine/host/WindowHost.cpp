/*
 * Opens an SDL window with a renderer and drives the current world from the wall clock. Each pass
 * of Run polls events, steps the world as often as FramePacer asks, draws at most once and sleeps
 * off the rest of the frame. Window owns everything that belongs to SDL and lends the world
 * services for rumble, browser, screen saver and window placement, which it takes back before it
 * goes. Sizes come in two units, the desktop's points and the painter's pixels, and PixelsPerPoint
 * converts between them.
 */
#include "engine/host/WindowHost.h"

#include <thread>

#include "engine/core/Find.h"
#include "engine/core/Memory.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SdlPainter.h"
#include "engine/graphics/StillScreen.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Platform.h"
#include "engine/host/SdlInput.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// A little under a step: it holds the loop back where vertical sync does not, and never makes it miss a refresh.
constexpr auto kShortestFrame = std::chrono::duration<double>(0.99 / kFramesPerSecond);

/// Without a graphics card, a still screen that waits for the player is drawn less often the longer nothing happens.
struct Rest {
  // Counted from the last event of any kind, input or not.
  std::int64_t afterFrames;
  std::int64_t drawingEvery;
};
// The longest wait stands first, because MayRest stops at the first entry that fits.
constexpr Rest kRests[] = {{10 * kFramesPerSecond, 30}, {2 * kFramesPerSecond, 8}};

class SdlLibrary {
 public:
  SdlLibrary() {
    // A window lets the pixels of its pictures go once they are on the device.
    KeepLargeBlocksApart();
    // Otherwise SDL would also report each touch as a mouse click, and one tap would reach Input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Buttons go by their position rather than their label, so that South is the lowest one on
    // gamepads with swapped letters too.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("open a display");
    // Finding no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name through the hint is accepted, even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run for an object whose constructor throws, so SDL has to be shut
      // down here.
      SDL_Quit();
      throw std::runtime_error("There is no display to open a window on");
    }
    // The game can be played without gamepads, so this failure is no more than a warning.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
  }
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
  ~SdlLibrary() { SDL_Quit(); }
};

/// The native picture so many times, or as many as the desktop has room for.
Vec2i WindowSizeFor(int factor, int display) {
  // Whole multiples only. If the native picture were 320 by 180, a room of 1920 by 1040 would
  // allow 6 across and 5 down, and a wish for 8 would become 5. Where even one does not fit, the
  // factor stays 1.
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(display, &room) == 0) {
    factor = std::min({factor, room.w / kNativeResolution.x, room.h / kNativeResolution.y});
  }
  return kNativeResolution * std::max(factor, 1);
}

SdlPtr<SDL_Window> OpenWindow(const WindowOptions& options) {
  const Vec2i size = options.size.value_or(WindowSizeFor(WindowMode{}.factor, 0));
  return Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "open a window");
}

SdlPainter OpenPainter(SDL_Window& window, const WindowOptions& options) {
  const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0);
  auto renderer = Own(SDL_CreateRenderer(&window, -1, flags), "draw in the window");
  SdlPainter::Options painting = SdlPainter::OptionsFor(SdlPainter::DrawingOf(*renderer));
  painting.releasesUploaded = true;
  return {std::move(renderer), painting};
}

}  // namespace

class WindowHost::Window {
 public:
  explicit Window(const WindowOptions& options)
      : sizeIsFixed_(options.size.has_value()), window_(OpenWindow(options)), painter_(OpenPainter(*window_, options)) {
    SDL_SetWindowMinimumSize(window_.get(), kNativeResolution.x, kNativeResolution.y);
    ReportSizes();
    OfferServices();
    Texture::SetDecodingAhead(true);
  }

  // The services hold pointers to this window and its input_, so they must be withdrawn before the
  // members are destroyed.
  ~Window() {
    Texture::SetDecodingAhead(false);
    Texture::DropDecoded();
    // The world may outlive the window.
    Input::Current().rumble = {};
    Platform& platform = Platform::Current();
    platform.window = {};
    platform.browser = {};
    // Stays callable, but does nothing.
    platform.keepScreenAwake = [](bool) {};
  }

  // Sizes are reported after the events, so that the next step already sees a resized window. The
  // cursor shows while the keyboard or the mouse was used last, since Input files both under
  // Keyboard; touch and gamepads hide it.
  void PollEvents() {
    FollowRequest();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    ReportSizes();
    SDL_ShowCursor(Input::Current().LastDevice() == InputDevice::Keyboard);
  }

  void Draw() {
    if (HasFlag(SDL_WINDOW_MINIMIZED) || MayRest()) return;
    lastDrawing_ = Time::Frame();
    painter_.ForgetUnused();
    DrawFrame(painter_);
    painter_.Present();
  }

  // Draws even when Draw would skip the frame. The capture has to come before Present, after which
  // SDL no longer vouches for the contents of the back buffer.
  Texture Picture() {
    DrawFrame(painter_);
    Texture picture = painter_.Capture();
    painter_.Present();
    return picture;
  }

 private:
  bool HasFlag(Uint32 flag) const { return SDL_GetWindowFlags(window_.get()) & flag; }
  // True if this frame can be left out. In the longest rest, a screen drawn at frame 700 is next
  // drawn at frame 730. An event resets lastEvent_ and with it ends the rest.
  bool MayRest() const {
    if (!painter_.IsSlow() || !Find<StillScreen>()) return false;
    for (const Rest& rest : kRests) {
      if (Time::Frame() - lastEvent_ > rest.afterFrames) return Time::Frame() - lastDrawing_ < rest.drawingEvery;
    }
    return false;
  }
  int Display() const { return std::max(0, SDL_GetWindowDisplayIndex(window_.get())); }

  // A painter 2560 pixels wide in a window of 1280 points gives 2. The lower bound of 1 avoids a
  // division by zero if SDL reports no width.
  float PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(painter_.Size().x) / std::max(width, 1);
  }

  void ReportSizes() const {
    Screen::SetSize(painter_.Size());
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(Display(), &mode) == 0) {
      Screen::SetDisplaySize(Vec2(mode.w, mode.h) * PixelsPerPoint());
    }
  }

  void Handle(const SDL_Event& event) {
    World& world = World::Current();
    lastEvent_ = Time::Frame();
    switch (event.type) {
      case SDL_QUIT: world.Quit(); break;
      // The reset has cost the renderer its textures, so the painter must not go on using the old
      // ones.
      case SDL_RENDER_DEVICE_RESET: painter_.ForgetTextures(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
        break;
      default: input_.Translate(event, PixelsPerPoint());
    }
  }

  /// Only a new wish counts, so that the player can still resize the window by hand.
  void FollowRequest() {
    const auto wish = Screen::Requested();
    // The exchange remembers the wish as it compares it, so each wish is carried out once.
    // granted_ begins empty, so the first wish counts as new.
    if (sizeIsFixed_ || !wish || std::exchange(granted_, wish) == wish) return;
    SetFullScreen(wish->fullScreen);
    if (wish->fullScreen) return;
    // SDL sizes windows in points: 1280 pixels at 2 pixels to a point make 640.
    const Vec2i size = Vec2(WindowSizeFor(wish->factor, Display())) / PixelsPerPoint();
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(Display());
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), centred, centred);
  }

  void SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void OfferServices() {
    // Bound to the address of input_, hence the reset in the destructor.
    Input::Current().rumble = std::bind_front(&SdlInput::Rumble, &input_);
    Platform& platform = Platform::Current();
    platform.browser = [](const std::string& address) {
      if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    };
    platform.keepScreenAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    platform.window = {
        .exists = true,
        .sizeIsFixed = sizeIsFixed_,
        .isFullscreen = [this] { return HasFlag(SDL_WINDOW_FULLSCREEN); },
        .setFullscreen =
            [this](bool fullScreen) {
              if (!sizeIsFixed_) SetFullScreen(fullScreen);
            },
        .workArea = [this]() -> std::optional<Rect> {
          SDL_Rect room;
          if (SDL_GetDisplayUsableBounds(Display(), &room) != 0) return std::nullopt;
          return Rect::FromCorners({room.x, room.y}, {room.x + room.w, room.y + room.h});
        },
        .place =
            [this](Rect area) {
              if (sizeIsFixed_) return;
              SDL_SetWindowPosition(window_.get(), static_cast<int>(area.x), static_cast<int>(area.y));
              SDL_SetWindowSize(window_.get(), static_cast<int>(area.width), static_cast<int>(area.height));
            },
    };
  }

  // The order matters. SDL starts before the window, the window is there before the painter, and
  // destruction runs backwards: gamepads, painter and window are closed before SDL_Quit.
  SdlLibrary library_;
  bool sizeIsFixed_;
  std::int64_t lastEvent_ = 0, lastDrawing_ = 0;
  std::optional<WindowMode> granted_;
  SdlPtr<SDL_Window> window_;
  SdlPainter painter_;
  SdlInput input_;
};

WindowHost::WindowHost(const WindowOptions& options) : window_(std::make_unique<Window>(options)) {}
WindowHost::~WindowHost() = default;

void WindowHost::PollEvents() { window_->PollEvents(); }
void WindowHost::Draw() { window_->Draw(); }
Texture WindowHost::Picture() { return window_->Picture(); }

void WindowHost::Run() {
  using std::chrono::steady_clock;
  World& world = World::Current();
  FramePacer pacer;
  for (auto last = steady_clock::now(); !world.HasQuit();) {
    const auto now = steady_clock::now();
    // The exchange yields the start of the previous pass and stores this one, so no time is lost
    // between passes.
    const int steps = pacer.StepsFor(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    // Runs even in a pass without a step; what it posts waits in Input's queue for the next one.
    PollEvents();
    for (int step = 0; step < steps && !world.HasQuit(); ++step) world.Step();
    // Nothing moves between steps, so there is nothing new to draw without one.
    if (steps > 0) Draw();
    // Measured from the start of the pass, so the time spent on work counts. Without a step it
    // looks again after half a frame, so that the next one is not late.
    std::this_thread::sleep_until(steps > 0 ? now + kShortestFrame : now + kShortestFrame / 2);
  }
}

// Needs no WindowHost, since SDL can show a simple box even before SDL_Init.
bool ShowMessageBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
