// Turns content/pictures into sprite sheets, and pictures that name a sorting layer into templates.
#pragma once

#include "driver/Build.h"
#include "driver/Yaml.h"

namespace content {

/// Runs the jobs queued so far along with its own, as the scenes need the templates that it makes.
void CompilePictures(Build& build);

/// Moves the definitions of those templates out of the build's output.
std::vector<Node> TakePictureTemplates(Build& build);

}  // namespace content
