// Whole files on the player's disk. The functions throw std::system_error, with the path in its message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

std::string ReadWholeFile(const std::filesystem::path& path);

/// For files that the player's own disk may hold anything in place of: only a regular file of at most `largest` bytes
/// is read. A folder, a device, a pipe (which would wait for a writer) or a larger file throws at once.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest);

/// Makes the folder if need be, writes under a temporary name, flushes and renames. Whatever interrupts it, the path
/// holds the old bytes or the new ones. A symbolic link to a file stays, and that file gets the bytes. A file that was
/// there keeps its permissions where the file system has them.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Makes and removes the temporary file that WriteFileAtomically would write `path` through, whose folder must exist.
/// Throws std::system_error where it cannot be made, as in a read-only folder.
void ProveWritable(const std::filesystem::path& path);

/// Where WriteFileAtomically puts the bytes of `path`: the file that its chain of links ends in, in its folder with
/// every link resolved. Neither need exist yet. A link is followed only to a regular file or to where one would be
/// made: one to a device, a folder or round in a loop is replaced itself. Throws nothing.
std::filesystem::path RealPathOf(const std::filesystem::path& path);

/// The name under which this process writes `path` before renaming it. It is the writer's own, so that two writers
/// never rename each other's halves.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

/// Removes the temporary files of writers of `path` that were stopped halfway, of any process, and only those. Only
/// for one who knows that no other writer is at work. Returns how many there were.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

/// Renames a file that could not be read to `path`.unreadable-N, with the first N that is free, so that no write
/// replaces it, and returns the new path.
std::filesystem::path KeepFileAside(const std::filesystem::path& path);

}  // namespace engine
