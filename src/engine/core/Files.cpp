#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace engine {
namespace {

class File {
 public:
  File(std::filesystem::path path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) Fail();
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    if (struct stat status{}; fstat(descriptor_, &status) == 0) bytes.reserve(status.st_size);
    std::array<char, 16384> block{};
    while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.remove_prefix(count);
    }
    if (fsync(descriptor_) != 0) Fail();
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

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) { return File(path, O_RDONLY).ReadAll(); }

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  return fmt::format("{}.{}.tmp", path.string(), getpid());
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);
  const std::filesystem::path temporary = TemporaryPathFor(path);
  try {
    File(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
    std::filesystem::rename(temporary, path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  FlushFolder(folder);
}

}  // namespace engine
