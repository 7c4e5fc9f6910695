#include "engine/host/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kLockFileName = "instance.lock";

/// Whether something is at `file` that is not a regular file, or a link that leads to none.
bool IsThereButNoFile(const std::filesystem::path& file) {
  struct stat status{};
  if (lstat(file.c_str(), &status) != 0) return false;
  return stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode);
}

}  // namespace

DataDirectoryRefused::DataDirectoryRefused(Reason reason, std::filesystem::path lockFile)
    : std::runtime_error(reason == Reason::InUse ? lockFile.string() + " is held by another process"
                                                 : lockFile.string() + " is no regular file"),
      reason(reason),
      lockFile(std::move(lockFile)) {}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory,
                                     std::span<const std::filesystem::path> keptFiles) {
  try {
    Lock(directory);
    for (const auto& file : keptFiles) Lock(RealPathOf(file).parent_path());
  } catch (...) {
    for (const Held& held : held_) close(held.descriptor);
    throw;
  }
}

void DataDirectoryLock::GoWithout(const std::filesystem::path& folder, int error) {
  holdsAll_ = false;
  Log::Warning("The data folder {} cannot be kept from a second game: {}", folder.string(), std::strerror(error));
}

void DataDirectoryLock::Lock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / kLockFileName;
  using enum DataDirectoryRefused::Reason;
  // A pipe would make the open wait for a writer, and a folder or socket cannot be locked.
  if (IsThereButNoFile(file)) throw DataDirectoryRefused(LockIsNoFile, file);
  // Read-only, so that a lock file that is already there serves on a read-only disk too; without waiting, should a pipe
  // take its place after the look above. Nothing that the game starts inherits it, or could hold the lock after the
  // game has ended.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    const int error = errno;
    if (error == EISDIR || error == ENXIO || error == ELOOP) throw DataDirectoryRefused(LockIsNoFile, file);
    return GoWithout(folder, error);
  }
  struct stat status{};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    throw DataDirectoryRefused(LockIsNoFile, file);
  }
  // The same folder by another path, which this game holds already: a second lock would shut out the game itself.
  for (const Held& held : held_) {
    struct stat heldStatus{};
    if (fstat(held.descriptor, &heldStatus) == 0 && heldStatus.st_dev == status.st_dev &&
        heldStatus.st_ino == status.st_ino) {
      close(descriptor);
      return;
    }
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw DataDirectoryRefused(InUse, file);
    return GoWithout(folder, error);
  }
  held_.push_back({folder, descriptor});
}

bool DataDirectoryLock::KeepHolding() {
  for (std::size_t index = 0; index < held_.size(); ++index) {
    const Held held = held_[index];
    struct stat there{}, mine{};
    const std::filesystem::path file = held.folder / kLockFileName;
    if (stat(file.c_str(), &there) == 0 && fstat(held.descriptor, &mine) == 0 && there.st_dev == mine.st_dev &&
        there.st_ino == mine.st_ino) {
      continue;
    }
    // Its file, or the whole folder, was removed while the game ran, and another game may have taken it since.
    Log::Warning("The lock file {} is gone; the game takes it again before it writes", file.string());
    const std::size_t before = held_.size();
    try {
      Lock(held.folder);
    } catch (const DataDirectoryRefused& refusal) {
      Log::Error("{}: nothing is written there", refusal.what());
      return false;
    }
    if (held_.size() == before) return false;
    close(held.descriptor);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index--));
  }
  return true;
}

DataDirectoryLock::~DataDirectoryLock() {
  for (const Held& held : held_) close(held.descriptor);
}

}  // namespace engine
