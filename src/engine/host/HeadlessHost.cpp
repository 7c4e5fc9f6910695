/*
 * Drives the current world by hand: input is posted to its queue, Step runs frames without
 * drawing, and Picture draws on demand into an easel made at the first request.
 */
#include "engine/host/HeadlessHost.h"

#include <fstream>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SdlPainter.h"
#include "engine/input/Input.h"

namespace engine {

/// A screen in memory. Its pictures are rare and there to be looked at, so they get all the detail.
struct HeadlessHost::Easel {
  explicit Easel(Vec2i size)
      : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), "make a picture")),
        painter(Own(SDL_CreateSoftwareRenderer(surface.get()), "draw in memory"), {.isSlow = false}) {}

  // Declared before the painter, so destroyed after it: the software renderer draws into this
  // memory.
  SdlPtr<SDL_Surface> surface;
  SdlPainter painter;
};

// Defined here because the unique_ptr needs the complete Easel to delete it.
HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() = default;

HeadlessHost::HeadlessHost(Vec2i screenSize) {
  Screen::SetSize(screenSize);
  Screen::SetDisplaySize(screenSize);
}

void HeadlessHost::Step(int frames) {
  World& world = World::Current();
  for (int frame = 0; frame < frames && !world.HasQuit(); ++frame) world.Step();
}

void HeadlessHost::Post(InputEvent event) { Input::Current().Post(std::move(event)); }

void HeadlessHost::Press(Key key) {
  Post(KeyEvent{key, true});
  Post(KeyEvent{key, false});
  Step(2);
}

void HeadlessHost::Tap(Vec2 screenPosition) {
  Post(TouchEvent{TouchEvent::Kind::Down, 0, screenPosition});
  Post(TouchEvent{TouchEvent::Kind::Up, 0, screenPosition});
  Step(2);
}

Texture HeadlessHost::Picture() {
  // Kept between pictures, and made anew only when the screen size has changed.
  if (!easel_ || easel_->painter.Size() != Screen::Size()) easel_ = std::make_unique<Easel>(Screen::Size());
  DrawFrame(easel_->painter);
  // Read before Present, after which SDL no longer vouches for what the back buffer holds.
  Texture picture = easel_->painter.Capture();
  easel_->painter.Present();
  return picture;
}

void HeadlessHost::SavePicture(const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary);
  // The flush brings a failed write to light here; the stream's destructor would swallow it.
  if (!(stream << Picture().ToPng() << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace engine
