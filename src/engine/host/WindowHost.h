// Runs the current world in a window, in real time, with the desktop's keyboard, mouse, touch screen and gamepads.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace engine {

struct WindowOptions {
  std::string title;
  /// Overrides whatever the game's settings ask for.
  std::optional<Vec2i> size;
  bool waitForRefresh = true;
};

/// Tells the player why the program cannot go on, in a box of its own, and returns when he has closed it. False if
/// there is no display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& message);

class WindowHost {
 public:
  /// Throws std::runtime_error, with a line for the player, if there is no display.
  explicit WindowHost(const WindowOptions& options);
  ~WindowHost();

  /// Until the game quits or its window is closed.
  void Run();

  /// The two halves of a frame that are not the world's, for whoever steps it in a loop of their own.
  void PollEvents();
  void Draw();
  /// Draws the world into the window as it is now, and reads back what the window shows.
  Texture Picture();

 private:
  class Window;
  std::unique_ptr<Window> window_;
};

}  // namespace engine
