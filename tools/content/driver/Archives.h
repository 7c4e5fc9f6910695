// Writes what the game reads: the boot archive, the bundle and its manifest.
#pragma once

#include "driver/Build.h"

namespace content {

/// The files that boot.yaml names: all that is needed until the bundle is there.
Files BootFiles(const Build& build);

/// The bundle holds every file, those of the boot archive too, so that it is whole by itself.
void WriteArchives(const Build& build, const std::filesystem::path& folder);

}  // namespace content
