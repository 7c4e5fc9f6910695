#include "engine/host/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kLockFileName = "instance.lock";

}  // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  const std::filesystem::path file = directory / kLockFileName;
  // Read-only, so that a lock file that is already there serves on a read-only disk too. Nothing that the game starts
  // inherits it, or that could hold the lock after the game has ended.
  descriptor_ = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (error == EWOULDBLOCK) {
    throw DataDirectoryInUse(
        fmt::format("Sorvane is already running with the data folder {}.\nClose that game first: two at once would "
                    "overwrite each other's savegames.",
                    directory.string()));
  }
  Log::Warning("The data folder {} cannot be kept from a second game: {}", directory.string(), std::strerror(error));
}

DataDirectoryLock::~DataDirectoryLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
