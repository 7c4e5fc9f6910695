// Keeps the files that slow jobs made, under a hash of all that went into them. Several builds may share one folder.
#pragma once

#include <optional>

#include "driver/Output.h"

namespace content {

/// A hash of the code in a folder of tools/content, taken when the tool was compiled.
std::string_view CodeFingerprint(std::string_view folder);

class CacheKey {
 public:
  /// Names the folder of tools/content whose code does the job: editing that code, and no other, makes a new key.
  explicit CacheKey(std::string_view codeFolder) { Add(CodeFingerprint(codeFolder)); }

  CacheKey& Add(std::string_view input);
  CacheKey& Add(const Source& source) { return Add(source.name).Add(source.text); }
  CacheKey& Add(std::span<const Source* const> sources);

  const std::string& Text() const { return hash_; }

 private:
  std::string hash_;
};

class Cache {
 public:
  /// With an empty path nothing is kept.
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Nothing for an entry that is absent or damaged.
  std::optional<Files> Find(const CacheKey& key) const;
  void Store(const CacheKey& key, const Files& files) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace content
