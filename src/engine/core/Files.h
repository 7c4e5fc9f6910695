// Whole files on the player's disk. Both functions throw std::system_error, with the path in its message.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

std::string ReadWholeFile(const std::filesystem::path& path);

/// Makes the folder if need be, writes under a temporary name, flushes and renames. Whatever interrupts it, the path
/// holds the old bytes or the new ones.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The name under which this process writes `path` before renaming it. It is the writer's own, so that two writers
/// never rename each other's halves.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace engine
