// The whole way from sources to the bundle's files.
#pragma once

#include "words/Script.h"

namespace content {

/// Runs every stage and its jobs. The files and the mistakes are then in `build.output`.
Script RunStages(Build& build);

}  // namespace content
