// Turns SDL's events into the engine's, and keeps the gamepads open. Private to the engine.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class SdlInput {
 public:
  /// Ignores what is no input. `pixelsPerPoint` differs from 1 where the desktop scales its windows.
  void Translate(const SDL_Event& event, float pixelsPerPoint);
  void Rumble(int gamepadId, float low, float high);

 private:
  struct Closer {
    void operator()(SDL_GameController* gamepad) const { SDL_GameControllerClose(gamepad); }
  };

  void Connect(int deviceIndex);

  std::map<int, std::unique_ptr<SDL_GameController, Closer>> gamepads_;
};

}  // namespace engine
