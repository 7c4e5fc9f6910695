// Packs files into a zip whose bytes depend on nothing but their names and contents.
#pragma once

#include "driver/Output.h"

namespace content {

std::string Zip(const Files& files);

}  // namespace content
