// The four magnifications of the native picture, and what each means for the camera.
#pragma once

#include "Game.h"

namespace sorvane {

enum class ZoomLevel { Close, Normal, Wide, Superwide };

// These throw std::out_of_range for a value that is no zoom level.
float ZoomFactor(ZoomLevel zoomLevel);
int PixelsPerUnit(ZoomLevel zoomLevel);
/// Half the visible height, in world units.
float CameraSize(ZoomLevel zoomLevel);
/// How far the centre of the view lies above the camera's pivot.
float CameraHeight(ZoomLevel zoomLevel);

}  // namespace sorvane
