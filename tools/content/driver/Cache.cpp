#include "driver/Cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Checksum.h"
#include "engine/core/Files.h"

namespace content {

CacheKey& CacheKey::Add(std::string_view input) {
  hash_ = engine::Checksum(hash_ + engine::Checksum(input));
  return *this;
}

CacheKey& CacheKey::Add(std::span<const Source* const> sources) {
  for (const Source* source : sources) Add(*source);
  return *this;
}

// An entry is a line of JSON that gives the files' names and sizes, followed by their bytes in that order.

std::optional<Files> Cache::Find(const CacheKey& key) const {
  if (folder_.empty() || !std::filesystem::exists(folder_ / key.Text())) return std::nullopt;
  const std::string entry = engine::ReadWholeFile(folder_ / key.Text());
  std::size_t offset = entry.find('\n') + 1;
  const auto sizes = nlohmann::json::parse(entry.substr(0, offset), nullptr, false);
  if (!sizes.is_object()) return std::nullopt;

  Files files;
  for (const auto& [name, size] : sizes.items()) {
    if (!size.is_number_unsigned() || size > entry.size() - offset) return std::nullopt;
    files[name] = entry.substr(offset, size);
    offset += size.get<std::size_t>();
  }
  return files;
}

void Cache::Store(const CacheKey& key, const Files& files) const {
  if (folder_.empty()) return;
  auto sizes = nlohmann::json::object();
  for (const auto& [name, bytes] : files) sizes[name] = bytes.size();
  std::string entry = sizes.dump() + '\n';
  for (const auto& [name, bytes] : files) entry += bytes;
  // Another build may be storing the same entry at this moment.
  const std::filesystem::path own = folder_ / fmt::format("{}.{}", key.Text(), gettid());
  engine::WriteFileAtomically(own, entry);
  std::filesystem::rename(own, folder_ / key.Text());
}

}  // namespace content
