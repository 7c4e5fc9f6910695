#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// As many as the system follows itself.
constexpr int kMostLinksFollowed = 40;

class File {
 public:
  /// `mode` is that of a file that this creates.
  File(std::filesystem::path path, int flags, mode_t mode = 0644)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, mode)) {
    if (descriptor_ < 0) Fail();
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  struct stat Status() const {
    struct stat status{};
    if (fstat(descriptor_, &status) != 0) Fail();
    return status;
  }

  /// Throws if there are more than `largest`.
  std::string ReadAll(std::uintmax_t largest = std::string().max_size()) const {
    std::string bytes;
    if (const auto size = static_cast<std::uintmax_t>(Status().st_size); size <= largest) bytes.reserve(size);
    std::array<char, 16384> block{};
    while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.append(block.data(), count);
      if (bytes.size() > largest) RefuseLargerThan(largest);
    }
    return bytes;
  }

  /// Answers the error number if they cannot be set.
  int SetPermissions(mode_t permissions) const { return fchmod(descriptor_, permissions) == 0 ? 0 : errno; }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.remove_prefix(count);
    }
    if (fsync(descriptor_) != 0) Fail();
  }

  [[noreturn]] void Refuse(std::errc reason, std::string_view why) const {
    throw std::system_error(std::make_error_code(reason), fmt::format("{} {}", path_.string(), why));
  }
  [[noreturn]] void RefuseLargerThan(std::uintmax_t largest) const {
    Refuse(std::errc::file_too_large, fmt::format("is larger than {} bytes", largest));
  }

 private:
  [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path_.string()); }

  std::filesystem::path path_;
  int descriptor_;
};

/// Makes a rename survive a power cut. Not every file system can, and the rename has happened either way.
void FlushFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// The file that a chain of symbolic links ends in, which need not exist yet. A chain that ends in something other
/// than a file (a device, a folder), that loops or that cannot be read is not followed: `path` itself is replaced then,
/// and nothing is ever written or locked where such a link leads.
std::filesystem::path ThroughLinks(const std::filesystem::path& path) {
  std::filesystem::path end = path;
  std::error_code error;
  for (int links = 0; std::filesystem::is_symlink(end, error); ++links) {
    const std::filesystem::path target = std::filesystem::read_symlink(end, error);
    if (error || links == kMostLinksFollowed) return path;
    end = end.parent_path() / target;
  }
  struct stat status{};
  if (stat(end.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return path;
  return end;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) { return File(path, O_RDONLY).ReadAll(); }

std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
  // Without waiting for a writer, should it be a pipe.
  const File file(path, O_RDONLY | O_NONBLOCK);
  const struct stat status = file.Status();
  if (!S_ISREG(status.st_mode)) file.Refuse(std::errc::invalid_argument, "is no regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > largest) file.RefuseLargerThan(largest);
  return file.ReadAll(largest);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  return fmt::format("{}.{}.tmp", path.string(), getpid());
}

int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path file = RealPathOf(path);
  const std::string prefix = file.filename().string() + '.';
  constexpr std::string_view kSuffix = ".tmp";
  std::error_code error;
  std::vector<std::filesystem::path> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) continue;
    const std::string_view number =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) leftovers.push_back(entry.path());
  }
  int removed = 0;
  for (const auto& leftover : leftovers) removed += unlink(leftover.c_str()) == 0;
  return removed;
}

std::filesystem::path RealPathOf(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(ThroughLinks(path), error);
  if (error) file = ThroughLinks(path);
  const std::filesystem::path folder = std::filesystem::weakly_canonical(file.parent_path(), error);
  return (error ? file.parent_path() : folder) / file.filename();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path file = ThroughLinks(path);
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folder);
  const std::filesystem::path temporary = TemporaryPathFor(file);
  struct stat old{};
  const bool replaces = stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  try {
    {
      // Made with the mode of the file it replaces, as a file system that refuses to change modes afterwards would
      // otherwise leave a file that only its owner could read open to everyone.
      const File written(temporary, O_WRONLY | O_CREAT | O_TRUNC, replaces ? old.st_mode & 0777 : 0644);
      // The mask of the process may have taken bits from that mode. A file system without modes (a memory card, a
      // network share) refuses, and has nothing to keep: the bytes matter more.
      if (const int error = replaces ? written.SetPermissions(old.st_mode & 07777) : 0) {
        Log::Warning("{} is written without keeping its permissions: {}", file.string(), std::strerror(error));
      }
      written.WriteAll(bytes);
    }
    std::filesystem::rename(temporary, file);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  FlushFolder(folder);
}

void ProveWritable(const std::filesystem::path& path) {
  const std::filesystem::path temporary = TemporaryPathFor(ThroughLinks(path));
  {
    const File probe(temporary, O_WRONLY | O_CREAT | O_NONBLOCK);
  }
  unlink(temporary.c_str());
}

std::filesystem::path KeepFileAside(const std::filesystem::path& path) {
  for (int number = 1;; ++number) {
    std::filesystem::path aside = fmt::format("{}.unreadable-{}", path.string(), number);
    if (std::filesystem::exists(std::filesystem::symlink_status(aside))) continue;
    std::filesystem::rename(path, aside);
    return aside;
  }
}

}  // namespace engine
