// Finds the mistakes that show only when the compiled files meet the game's code. docs/content.md lists the rules.
#pragma once

#include "check/CodeNames.h"
#include "check/Directors.h"
#include "words/Script.h"

namespace content {

/// Adds what it finds to the build's problems. It makes worlds of its own, so none may exist.
void Check(Build& build, const Script& script, const Directors& directors, const CodeNames& names);

}  // namespace content
