// Finds the mistakes that show only when the compiled files meet the game's code. docs/content.md lists the rules.
#pragma once

#include "driver/Build.h"

namespace content {

/// Adds what it finds to the build's problems.
void Check(Build& build);

}  // namespace content
