#include "driver/Zip.h"

#include <zip.h>

#include <ctime>
#include <memory>

namespace content {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot pack the archive");
}

/// Zip stores local time, so the one date that all files get is made from local time too.
std::time_t FixedDate() {
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

/// Pictures and sound are packed already, and fonts take longer to pack than all the rest of a small rebuild.
bool IsWorthPacking(std::string_view name) {
  return !name.ends_with(".png") && !name.ends_with(".ogg") && !name.starts_with("fonts/");
}

}  // namespace

std::string Zip(const Files& files) {
  constexpr int kFastest = 1;
  // libzip writes nothing at all for no files; this is the closing record alone.
  if (files.empty()) return "PK\5\6" + std::string(18, '\0');

  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Require(archive != nullptr);
  zip_source_keep(memory.get());
  for (const auto& [name, bytes] : files) {
    zip_source_t* data = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8);
    Require(index >= 0);
    zip_set_file_compression(archive.get(), index, IsWorthPacking(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kFastest);
    zip_file_set_mtime(archive.get(), index, FixedDate(), 0);
  }
  Require(zip_close(archive.get()) == 0);
  static_cast<void>(archive.release());

  zip_stat_t status;
  Require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  std::string bytes(status.size, '\0');
  Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace content
