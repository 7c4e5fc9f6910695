// Keeps a second run of the game off a data directory that one already uses. Each rewrites the savegames whole from
// what it holds in memory, so two would erase what the other saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

/// The directory cannot be used: what stands in the way, for the caller to tell the player.
class DataDirectoryRefused : public std::runtime_error {
 public:
  enum class Reason {
    /// Another running game holds the lock file.
    InUse,
    /// The lock file is no regular file (a folder, a pipe, a socket, a link that leads nowhere), so it can be neither
    /// held nor replaced.
    LockIsNoFile,
  };

  DataDirectoryRefused(Reason reason, std::filesystem::path lockFile);

  const Reason reason;
  const std::filesystem::path lockFile;
};

/// An advisory lock on a file in the directory, held while this object lives. The system lets go of it when the
/// process ends, however it ends, so a game that was killed keeps no one out.
class DataDirectoryLock {
 public:
  /// Locks `directory`, and each folder that one of `keptFiles` really lies in once its links are followed: a game that
  /// reaches the same file by another path is kept out too. Throws DataDirectoryRefused, and never waits. A folder that
  /// cannot hold the lock file, as on a read-only disk or where no folder can be made, is used without a lock, and the
  /// log says so.
  explicit DataDirectoryLock(const std::filesystem::path& directory,
                             std::span<const std::filesystem::path> keptFiles = {});
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
  ~DataDirectoryLock();

  /// Whether no other game can be at work in any of the folders: only then may what an earlier run left be cleared.
  bool HoldsAll() const { return holdsAll_; }

  /// Before a write: takes each lock that the game does not hold, whether its file or its folder was removed since it
  /// was taken or it could not be taken at start, as where the folder was read-only then. Answers how many locks the
  /// game has taken since it started, for a writer to tell whether another game may have written since it last read;
  /// nothing if another game holds one, or a lock file is no file: then nothing may be written. A folder that still
  /// cannot hold a lock file is written without, as at start. Throws nothing.
  std::optional<std::uint64_t> Claim();

 private:
  struct Held {
    std::filesystem::path folder;
    int descriptor;
  };
  enum class Outcome { Taken, HeldAlready, Without };

  /// Throws DataDirectoryRefused.
  Outcome Lock(const std::filesystem::path& folder);
  /// Whether the lock file of `held` is still the one that it holds.
  static bool StillHeld(const Held& held);

  std::vector<Held> held_;
  /// The folders that could not hold a lock file when last tried.
  std::vector<std::filesystem::path> without_;
  bool holdsAll_ = true;
  std::uint64_t taken_ = 0;
};

}  // namespace engine
