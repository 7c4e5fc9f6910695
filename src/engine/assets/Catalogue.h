// Finds the game's archives, and fetches the bundle from a web server when the device lacks it.
//
// The boot archive always lies beside the program. A bundle there is used as it is. Otherwise the one in the data
// directory serves, and with a content URL it is first compared with the server's manifest and replaced if need be.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr std::string_view kBootArchiveName = "boot.zip";
inline constexpr std::string_view kBundleName = "bundle.zip";
inline constexpr std::string_view kManifestName = "manifest.json";

/// What a server says of the bundle beside it. It holds no file name, so it cannot steer where anything is written.
struct Manifest {
  std::int64_t size = 0;
  std::string checksum;

  static Manifest Of(std::string_view bundle);
  static std::optional<Manifest> Parse(std::string_view json);
  std::string Text() const;
  bool operator==(const Manifest&) const = default;
};

/// Work under way. It changes only at the start of a frame.
struct CatalogueOperation {
  bool isDone = false;
  bool failed = false;
  /// From 0 to 1.
  float progress = 0;
  /// The answer of GetDownloadSize: the bytes still to fetch.
  std::int64_t size = 0;
};

class Catalogue {
 public:
  static Catalogue& Current();
  Catalogue();
  ~Catalogue();

  /// For the host, before the first scene. Mounts the boot archive and the bundle, if that needs no server. Throws
  /// std::runtime_error, with a line for the player, if an archive is damaged, or missing and not to be had.
  /// A catalogue that was never opened has nothing to download.
  void Open(const std::filesystem::path& programFolder, std::string contentUrl = {});

  /// Asks the server. If it does not answer, an earlier bundle serves (size 0); without one the operation fails.
  std::shared_ptr<const CatalogueOperation> GetDownloadSize();
  /// Fetches the bundle if need be, checks it and mounts it. A failure is logged and leaves any earlier bundle whole.
  std::shared_ptr<const CatalogueOperation> Download();

 private:
  class Task;

  std::shared_ptr<const CatalogueOperation> Start(bool download);
  void Poll();

  std::string contentUrl_;
  bool isReady_ = true;
  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace engine
