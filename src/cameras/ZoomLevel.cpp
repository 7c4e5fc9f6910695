/*
 * Looks up each level's factor and height in one table and derives pixel density and camera size
 * from the factor.
 */
#include "cameras/ZoomLevel.h"

#include "cameras/CameraManager.h"

namespace sorvane {
namespace {

struct Framing {
  float factor, height;
};

Framing FramingOf(ZoomLevel zoomLevel) {
  // The rows follow the order of the enumerators, so a new level needs its row at the same place.
  constexpr Framing kFramings[] = {{1.5f, 1}, {1, 2}, {0.5f, 6.5f}, {0.25f, 13}};
  // A negative value becomes a huge index, so the one comparison below catches both ends.
  const auto index = static_cast<std::size_t>(zoomLevel);
  if (index >= std::size(kFramings)) throw std::out_of_range(fmt::format("zoomLevel is out of range: {}", zoomLevel));
  return kFramings[index];
}

}  // namespace

float ZoomFactor(ZoomLevel zoomLevel) { return FramingOf(zoomLevel).factor; }
int PixelsPerUnit(ZoomLevel zoomLevel) { return static_cast<int>(CameraManager::NativePPU * ZoomFactor(zoomLevel)); }
// Dividing by the truncated density keeps this size in step with the pixel grid's.
float CameraSize(ZoomLevel zoomLevel) { return CameraManager::NativeResolutionHeight / 2.f / PixelsPerUnit(zoomLevel); }
float CameraHeight(ZoomLevel zoomLevel) { return FramingOf(zoomLevel).height; }

}  // namespace sorvane
