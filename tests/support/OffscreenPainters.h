// Two painters that draw with OpenGL on the processor, as the game does on a computer without a graphics card, but
// with no display at all: one takes the painter's shortcuts for such a computer and the other does not.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/SdlPainter.h"

namespace engine {

class OffscreenPainters {
 public:
  /// Throws std::runtime_error where SDL cannot make an OpenGL context without a display, or makes one that a
  /// graphics card draws for.
  explicit OffscreenPainters(Vec2i size);
  OffscreenPainters(const OffscreenPainters&) = delete;
  OffscreenPainters& operator=(const OffscreenPainters&) = delete;

  /// Has each painter draw a frame on a cleared screen. Empty if both show the same pixels; otherwise where they
  /// differ.
  std::string Differences(const std::function<void(Painter&)>& draw);
  /// What the last frame showed, without the shortcuts.
  const Texture& LastPicture() const { return lastPicture_; }

 private:
  /// SDL's video driver that shows nothing, yet makes OpenGL contexts.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  /// A hidden window and its painter.
  struct Canvas {
    Canvas(Vec2i size, bool skipsClearCopiesOpaque);

    SdlPtr<SDL_Window> window;
    SdlPainter painter;
  };

  Video video_;
  Canvas shortcuts_, plain_;
  Texture lastPicture_{{0, 0}};
};

}  // namespace engine
