#include "app/Application.h"

#include <random>

#include "app/ComponentTypes.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Files.h"
#include "engine/host/Platform.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/SaveLoad.h"
#include "scenes/ScenesByName.h"

namespace sorvane {
namespace {

constexpr const char* kDebugSettingsResource = "TestingVariables.Settings.xml";

/// As the savegames are read: a regular file of a size that a file of switches can have, and nothing that never ends.
std::string ReadDebugSettings(const std::filesystem::path& file) {
  try {
    return ReadRegularFile(file, SaveLoadBase::kLargestFile);
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot read the debug settings: {}", error.what()));
  }
}

/// Beside the program in the build folder; in an installed prefix, the program is in bin/ and its archives in
/// share/sorvane/.
std::filesystem::path ArchiveFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path installed = programFolder.parent_path() / "share" / "sorvane";
  if (!std::filesystem::exists(programFolder / kBootArchiveName) &&
      std::filesystem::exists(installed / kBootArchiveName)) {
    return installed;
  }
  return programFolder;
}

/// The files that the game rewrites whole: the savegames and the preferences.
std::array<std::filesystem::path, 2> KeptFiles(const std::filesystem::path& dataDirectory) {
  return {dataDirectory / ConsoleSupport::mountName / ConsoleSupport::saveFileName,
          dataDirectory / Preferences::kFileName};
}

std::string Explain(const DataDirectoryRefused& refusal, const std::filesystem::path& dataDirectory) {
  const std::filesystem::path folder = refusal.lockFile.parent_path();
  if (refusal.reason == DataDirectoryRefused::Reason::LockIsNoFile) {
    return fmt::format(
        "Sorvane cannot start with the data folder {}: {} is not a regular file.\nRemove it, and start "
        "the game again.",
        dataDirectory.string(), refusal.lockFile.string());
  }
  const std::string where = folder == dataDirectory ? fmt::format("the data folder {}", dataDirectory.string())
                                                    : fmt::format("the savegames in {}, where the data folder {} leads",
                                                                  folder.string(), dataDirectory.string());
  return fmt::format(
      "Sorvane is already running with {}.\nClose that game first: two at once would overwrite each "
      "other's savegames.",
      where);
}

DataDirectoryLock LockDataFolder(const std::filesystem::path& dataDirectory) {
  try {
    return DataDirectoryLock(dataDirectory, KeptFiles(dataDirectory));
  } catch (const DataDirectoryRefused& refusal) {
    throw DataFolderRefused(Explain(refusal, dataDirectory));
  }
}

}  // namespace

Surroundings Surroundings::Real() {
  return {.programFolder = ArchiveFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path()),
          .seed = std::random_device()(),
          .wallClock = std::chrono::system_clock::now};
}

Application::LogPrinter::LogPrinter(bool verbose) {
  if (!verbose) return;
  Log::OnEveryLine.Subscribe(
      this, [](LogLevel level, std::string_view text) { fmt::print(stderr, "{}: {}\n", level, text); });
}

Application::Application(const Options& options, const Surroundings& surroundings)
    : logPrinter_(options.verbose),
      dataDirectory_(options.dataDirectory.empty() ? Platform::DefaultDataDirectory() : options.dataDirectory),
      dataDirectoryLock_(LockDataFolder(dataDirectory_)),
      world_({.seed = surroundings.seed, .dataDirectory = dataDirectory_, .wallClock = surroundings.wallClock}) {
  // Each that a game left when it was stopped while saving; no other can be writing one now.
  if (dataDirectoryLock_.HoldsAll()) {
    for (const auto& file : KeptFiles(dataDirectory_)) {
      if (const int removed = RemoveLeftoverTemporaries(file)) {
        Log::Info("Removed {} unfinished files of earlier runs beside {}", removed, file.string());
      }
    }
  }
  Platform::Current().claimDataDirectory = [this] { return dataDirectoryLock_.Claim(); };
  // The preferences are written under the same record of the data folder as the savegames.
  Platform::Current().claimFileForWriting = [](std::string_view file, const std::function<void()>& readAgain) {
    return DiskKnowledge::Current().ClaimFile(file, readAgain);
  };
  RegisterComponentTypes();
  Catalogue::Current().Open(surroundings.programFolder, options.contentUrl);
  if (!options.debugSettings.empty()) {
    Content::Current().Put(kDebugSettingsResource, ReadDebugSettings(options.debugSettings));
  }
}

void Application::Start() {
  if (!Scenes::Current().LoadNow(kBootScene.name)) throw std::runtime_error("The game's first scene cannot be loaded");
}

}  // namespace sorvane
