// The stages for scenes, templates, data assets and fonts. docs/content.md describes their sources.
#pragma once

#include "driver/Build.h"

namespace content {

void CompileScenes(Build& build);
void CopyFonts(Build& build);

}  // namespace content
