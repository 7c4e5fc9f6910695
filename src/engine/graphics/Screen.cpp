/*
 * Keeps the sizes and the requested window mode once per world. Request only stores the wish; Size
 * changes through SetSize.
 */
#include "engine/graphics/Screen.h"

#include "engine/core/World.h"

namespace engine {
namespace {

struct ScreenState {
  Vec2i size = kNativeResolution * WindowMode{}.factor;
  // Copies the default above, 1280 by 720, so it must be declared after size.
  Vec2i displaySize = size;
  std::optional<WindowMode> requested;
};

}  // namespace

Vec2i Screen::Size() { return PerWorld<ScreenState>().size; }
Vec2i Screen::DisplaySize() { return PerWorld<ScreenState>().displaySize; }
void Screen::Request(WindowMode mode) { PerWorld<ScreenState>().requested = mode; }
std::optional<WindowMode> Screen::Requested() { return PerWorld<ScreenState>().requested; }
void Screen::SetSize(Vec2i size) { PerWorld<ScreenState>().size = size; }
void Screen::SetDisplaySize(Vec2i size) { PerWorld<ScreenState>().displaySize = size; }

}  // namespace engine
