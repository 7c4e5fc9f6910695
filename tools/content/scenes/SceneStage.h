// The stages for scenes, templates, data assets and fonts. docs/content.md describes their sources.
#pragma once

#include "driver/Build.h"

namespace content {

void CompileScenes(Build& build);
/// Fonts, and all that lies in files/.
void CopyFiles(Build& build);

}  // namespace content
