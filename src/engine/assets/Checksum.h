// Tells one version of a file from another, and a damaged copy from a whole one.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// SHA-256, in hexadecimal.
std::string Checksum(std::string_view bytes);

}  // namespace engine
