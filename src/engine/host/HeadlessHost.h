// Runs the current world without a window or devices, as fast as it can: for tests and the automatic player.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/input/InputEvent.h"

namespace engine {

class HeadlessHost {
 public:
  /// Keeps the screen's present size.
  HeadlessHost();
  explicit HeadlessHost(Vec2i screenSize);
  ~HeadlessHost();

  /// Draws nothing, and stops early if the game quits.
  void Step(int frames = 1);

  /// The event takes effect in the next frame.
  void Post(InputEvent event);
  /// Each posts a press and a release, and runs the two frames that they take.
  void Press(Key key);
  void Tap(Vec2 screenPosition);

  /// Draws the world as it is now.
  Texture Picture();
  /// As a PNG. Throws std::runtime_error.
  void SavePicture(const std::filesystem::path& file);

 private:
  struct Easel;
  std::unique_ptr<Easel> easel_;
};

}  // namespace engine
