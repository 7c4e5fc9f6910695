// The files of the mounted archives, and the assets made from them. No name can reach outside an archive.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Content {
 public:
  static Content& Current();
  Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;
  ~Content();

  /// Adds a zip or a folder; its files hide those of earlier ones. False if it cannot be opened.
  bool Mount(const std::filesystem::path& archive);
  /// Adds one file, which hides any in the archives.
  void Put(std::string name, std::string bytes);

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// The names of the files and folders directly in a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  using Loader = std::shared_ptr<const void> (*)(std::string_view name);
  /// What the loader makes of the name, made once. A failure is logged once and gives null.
  std::shared_ptr<const void> Load(Loader loader, std::string_view kind, std::string_view name);
  /// Whether Load has been asked for it already.
  bool IsLoaded(Loader loader, std::string_view name) const;
  /// Forgets the assets that nobody holds any more.
  void ReleaseUnused();

 private:
  std::vector<std::string> mounted_;
  std::map<std::string, std::string, std::less<>> files_;
  std::map<Loader, std::map<std::string, std::shared_ptr<const void>, std::less<>>> assets_;
};

}  // namespace engine
