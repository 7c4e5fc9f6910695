// Owning pointers to SDL's objects. Private to the engine.
#pragma once

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(std::string_view attempt) {
  throw std::runtime_error(fmt::format("Cannot {}: {}", attempt, SDL_GetError()));
}

/// Takes what an SDL function made, and throws if that is nothing.
template <class T>
SdlPtr<T> Own(T* made, std::string_view attempt) {
  if (!made) ThrowSdlError(attempt);
  return SdlPtr<T>(made);
}

}  // namespace engine
