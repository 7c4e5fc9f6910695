#include "app/Application.h"

#include <fstream>
#include <random>
#include <sstream>

#include "app/ComponentTypes.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Scenes.h"
#include "engine/host/Platform.h"

namespace sorvane {
namespace {

constexpr std::string_view kFirstScene = "Boot";
constexpr const char* kDebugSettingsResource = "TestingVariables.Settings.xml";

std::string ReadDebugSettings(const std::filesystem::path& file) {
  std::ostringstream text;
  if (!(text << std::ifstream(file, std::ios::binary).rdbuf())) {
    throw std::runtime_error("Cannot read the debug settings in " + file.string());
  }
  return text.str();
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
      dataDirectoryLock_(dataDirectory_),
      world_({.seed = surroundings.seed, .dataDirectory = dataDirectory_, .wallClock = surroundings.wallClock}) {
  RegisterComponentTypes();
  Catalogue::Current().Open(surroundings.programFolder, options.contentUrl);
  if (!options.debugSettings.empty()) {
    Content::Current().Put(kDebugSettingsResource, ReadDebugSettings(options.debugSettings));
  }
}

void Application::Start() {
  if (!Scenes::Current().LoadNow(kFirstScene)) throw std::runtime_error("The game's first scene cannot be loaded");
}

}  // namespace sorvane
