// The whole way from sources to the bundle's files.
#pragma once

#include "driver/Build.h"

namespace content {

/// Runs every stage and its jobs. The files and the mistakes are then in `build.output`.
void RunStages(Build& build);

}  // namespace content
