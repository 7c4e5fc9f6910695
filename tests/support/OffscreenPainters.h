// Two painters that draw with OpenGL on the processor, as the game does on a computer without a graphics card, but
// with no display at all: one takes the painter's shortcuts for such a computer and the other does not.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/SdlPainter.h"

namespace engine {

class OffscreenPainters {
 public:
  /// They ask for Mesa's software renderer, whatever graphics card the computer has. Empty where it cannot be had, and
  /// `whyNot` then says why, so that a test can skip rather than fail for what the computer lacks.
  static std::unique_ptr<OffscreenPainters> Open(Vec2i size, std::string& whyNot);
  OffscreenPainters(const OffscreenPainters&) = delete;
  OffscreenPainters& operator=(const OffscreenPainters&) = delete;

  /// Has each painter draw a frame on a cleared screen. Empty if both show the same pixels; otherwise where they
  /// differ.
  std::string Differences(const std::function<void(Painter&)>& draw);
  /// What the last frame showed, without the shortcuts.
  const Texture& LastPicture() const { return lastPicture_; }

 private:
  /// Throws std::runtime_error where the processor cannot draw OpenGL without a display.
  explicit OffscreenPainters(Vec2i size);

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
