#include "engine/host/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    std::vector<std::filesystem::path> folders = {directory};
    for (const auto& file : keptFiles) folders.push_back(RealPathOf(file).parent_path());
    for (const auto& folder : folders) {
      if (Lock(folder) == Outcome::Without && std::ranges::count(without_, folder) == 0) without_.push_back(folder);
    }
  } catch (...) {
    for (const Held& held : held_) close(held.descriptor);
    throw;
  }
  holdsAll_ = without_.empty();
}

DataDirectoryLock::Outcome DataDirectoryLock::Lock(const std::filesystem::path& folder) {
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
  const auto without = [&](int error) {
    if (std::ranges::count(without_, folder) == 0) {
      Log::Warning("The data folder {} cannot be kept from a second game: {}", folder.string(), std::strerror(error));
    }
    return Outcome::Without;
  };
  if (descriptor < 0) {
    const int error = errno;
    if (error == EISDIR || error == ENXIO || error == ELOOP) throw DataDirectoryRefused(LockIsNoFile, file);
    return without(error);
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
      return Outcome::HeldAlready;
    }
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw DataDirectoryRefused(InUse, file);
    return without(error);
  }
  held_.push_back({folder, descriptor});
  return Outcome::Taken;
}

bool DataDirectoryLock::StillHeld(const Held& held) {
  struct stat there{}, mine{};
  const std::filesystem::path file = held.folder / kLockFileName;
  return stat(file.c_str(), &there) == 0 && fstat(held.descriptor, &mine) == 0 && there.st_dev == mine.st_dev &&
         there.st_ino == mine.st_ino;
}

std::optional<std::uint64_t> DataDirectoryLock::Claim() {
  try {
    // Its file, or the whole folder, was removed while the game ran, and another game may have taken it since.
    for (std::size_t index = 0; index < held_.size(); ++index) {
      if (StillHeld(held_[index])) continue;
      const Held lost = held_[index];
      Log::Warning("The lock file {} is gone; the game takes it again before it writes", lost.folder.string());
      close(lost.descriptor);
      held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index--));
      without_.push_back(lost.folder);
    }
    // Each folder that this game writes to without a lock: another may have got in meanwhile.
    for (std::size_t index = 0; index < without_.size(); ++index) {
      const Outcome outcome = Lock(without_[index]);
      if (outcome == Outcome::Without) continue;
      if (outcome == Outcome::Taken) ++taken_;
      without_.erase(without_.begin() + static_cast<std::ptrdiff_t>(index--));
    }
  } catch (const DataDirectoryRefused& refusal) {
    Log::Error("{}: nothing is written there", refusal.what());
    return std::nullopt;
  }
  return taken_;
}

DataDirectoryLock::~DataDirectoryLock() {
  for (const Held& held : held_) close(held.descriptor);
}

}  // namespace engine
