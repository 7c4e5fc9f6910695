// The desktop's icon of the game, enlarged from one of its own pictures.
#pragma once

#include "driver/Output.h"

namespace content {

/// The sizes of the icon, in pixels a side.
inline constexpr int kIconSizes[] = {32, 64, 128, 256};

/// PNG files by their path in an icon theme, such as "hicolor/256x256/apps/sorvane.png". Throws std::runtime_error
/// when the picture is missing from the files.
Files Icons(const Files& files);

}  // namespace content
