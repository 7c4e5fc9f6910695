/*
 * Mounts the game's archives and runs the exchanges with the content server in the background.
 * Start hands a request to a Task, whose worker thread asks for the manifest, compares it with the
 * bundle on disk and, for a download, replaces that bundle. Poll, run in the input phase, carries
 * the worker's progress and result into the CatalogueOperation that the caller holds, and does the
 * mounting there. Once isReady_ is true, Start answers without a task.
 */
#include "engine/assets/Catalogue.h"

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/assets/Checksum.h"
#include "engine/assets/Content.h"
#include "engine/assets/Http.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr std::int64_t kLargestManifest = 1 << 16;
/// A download is held in memory until it has been checked.
constexpr std::int64_t kLargestBundle = 1 << 30;

std::filesystem::path DownloadedBundle() { return World::Current().options.dataDirectory / kBundleName; }

void Mount(const std::filesystem::path& archive) {
  if (Content::Current().Mount(archive)) return;
  throw std::runtime_error(fmt::format("{} is missing or damaged", archive.string()));
}

}  // namespace

Manifest Manifest::Of(std::string_view bundle) { return {std::ssize(bundle), Checksum(bundle)}; }

// Parsing without exceptions turns bad text into a value that is no object. The json is not const
// because looking up a missing key adds a null, which then fails the type check. Size 0 is
// refused, as Run uses 0 to say that nothing is left to fetch.
std::optional<Manifest> Manifest::Parse(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json["size"].is_number_unsigned() || !json["sha256"].is_string()) return std::nullopt;
  const auto size = json["size"].get<std::uint64_t>();
  if (size == 0 || size > kLargestBundle) return std::nullopt;
  return Manifest{static_cast<std::int64_t>(size), json["sha256"]};
}

std::string Manifest::Text() const { return nlohmann::json{{"size", size}, {"sha256", checksum}}.dump() + '\n'; }

/// One exchange with the server, on a thread of its own that touches nothing of the world.
class Catalogue::Task {
 public:
  Task(std::string url, std::filesystem::path bundle, bool download)
      : url_(std::move(url)), bundle_(std::move(bundle)), download_(download) {
    // Started in the body, not as an initializer, because the worker reads members that are
    // declared after the future.
    missingBytes = std::async(std::launch::async, [this] { return Run(); });
  }
  ~Task() {
    // The worker sees this at its next progress call. Waiting for it keeps the members alive as
    // long as it uses them; the future is no longer valid once Poll has taken the result.
    isCancelled_ = true;
    if (missingBytes.valid()) missingBytes.wait();
  }

  const std::shared_ptr<CatalogueOperation> operation = std::make_shared<CatalogueOperation>();
  std::atomic<float> progress = 0;
  /// 0 once the bundle in the data directory is fit for use.
  std::future<std::int64_t> missingBytes;

 private:
  std::int64_t Run() {
    const bool hasBundle = std::filesystem::exists(bundle_);
    Manifest wanted;
    try {
      // A reply that is no manifest throws the same type as a failed connection, so an earlier
      // bundle serves in both cases.
      wanted = FetchManifest();
    } catch (const std::runtime_error&) {
      // The game can be played offline, but a download that was asked for and did not happen is a failure.
      if (hasBundle && !download_) return 0;
      throw;
    }
    if (hasBundle && Manifest::Of(ReadWholeFile(bundle_)) == wanted) return 0;
    // A size query ends here, with the whole size of the bundle, as nothing is fetched in part.
    if (!download_) return wanted.size;

    const std::string bytes = HttpGet(UrlOf(kBundleName), wanted.size, [&](std::int64_t received) {
      progress = static_cast<float>(received) / static_cast<float>(wanted.size);
      return !isCancelled_;
    });
    // Checked before the write, so a short or altered download never replaces the bundle on disk.
    if (Manifest::Of(bytes) != wanted) throw std::runtime_error("The downloaded bundle does not match its manifest");
    WriteFileAtomically(bundle_, bytes);
    return 0;
  }

  Manifest FetchManifest() const {
    const std::string url = UrlOf(kManifestName);
    const auto manifest = Manifest::Parse(HttpGet(url, kLargestManifest, [&](auto) { return !isCancelled_; }));
    if (!manifest) throw std::runtime_error(fmt::format("{} is no manifest", url));
    return *manifest;
  }

  std::string UrlOf(std::string_view file) const {
    return fmt::format("{}{}{}", url_, url_.ends_with('/') ? "" : "/", file);
  }

  const std::string url_;
  const std::filesystem::path bundle_;
  const bool download_;
  std::atomic<bool> isCancelled_ = false;
};

Catalogue& Catalogue::Current() { return PerWorld<Catalogue>(); }

Catalogue::Catalogue() {
  World::Current().OnPhase(Phase::Input, [this] { Poll(); });
}

Catalogue::~Catalogue() = default;

void Catalogue::Open(const std::filesystem::path& programFolder, std::string contentUrl) {
  Mount(programFolder / kBootArchiveName);
  if (std::filesystem::exists(programFolder / kBundleName)) {
    Mount(programFolder / kBundleName);
  } else if (!contentUrl.empty()) {
    contentUrl_ = std::move(contentUrl);
    // Nothing but the boot archive is mounted yet; the bundle follows in Poll, once a task finds
    // or makes it fit.
    isReady_ = false;
  } else if (std::error_code unusable; std::filesystem::exists(DownloadedBundle(), unusable)) {
    Mount(DownloadedBundle());
  } else {
    throw std::runtime_error(
        fmt::format("There is no {} in {}; build it, or give --content-url", kBundleName, programFolder.string()));
  }
}

std::shared_ptr<const CatalogueOperation> Catalogue::GetDownloadSize() { return Start(false); }

std::shared_ptr<const CatalogueOperation> Catalogue::Download() { return Start(true); }

std::shared_ptr<const CatalogueOperation> Catalogue::Start(bool download) {
  // Size stays 0 here, which tells the caller that nothing is to be fetched.
  if (isReady_) return std::make_shared<CatalogueOperation>(CatalogueOperation{.isDone = true, .progress = 1});
  return tasks_.emplace_back(std::make_unique<Task>(contentUrl_, DownloadedBundle(), download))->operation;
}

void Catalogue::Poll() {
  for (const auto& task : tasks_) {
    CatalogueOperation& operation = *task->operation;
    operation.progress = task->progress;
    if (task->missingBytes.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;

    operation.isDone = true;
    try {
      // get rethrows what the worker threw, so failed exchanges and failed mounts end in the same
      // handler.
      operation.size = task->missingBytes.get();
      // A size query that finds the bundle up to date mounts it as well. With several tasks under
      // way, only the first success mounts.
      if (operation.size == 0 && !isReady_) Mount(DownloadedBundle());
      isReady_ |= operation.size == 0;
      operation.progress = 1;
    } catch (const std::exception& error) {
      operation.failed = true;
      Log::Error(error.what());
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return task->operation->isDone; });
}

}  // namespace engine
