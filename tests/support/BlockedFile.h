// Makes every write of a file fail, also in a test that runs as root, whom permissions would not stop.
#pragma once

#include "engine/core/Files.h"

namespace engine {

/// A folder in the place of the temporary file that the new bytes would be written to.
inline void BlockWritesTo(const std::filesystem::path& file) {
  std::filesystem::create_directories(TemporaryPathFor(file));
}

}  // namespace engine
