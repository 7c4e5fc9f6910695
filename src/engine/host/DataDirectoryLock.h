// Keeps a second run of the game off a data directory that one already uses. Each rewrites the savegames whole from
// what it holds in memory, so two would erase what the other saved.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another running game holds the directory. The message is a line for the player.
class DataDirectoryInUse : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// An advisory lock on a file in the directory, held while this object lives. The system lets go of it when the
/// process ends, however it ends, so a game that was killed keeps no one out.
class DataDirectoryLock {
 public:
  /// Throws DataDirectoryInUse. A directory that cannot hold the lock file, as on a read-only disk, is used without a
  /// lock, and the log says so.
  explicit DataDirectoryLock(const std::filesystem::path& directory);
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
  ~DataDirectoryLock();

 private:
  int descriptor_ = -1;
};

}  // namespace engine
