#include "engine/host/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Far more than the few texts it holds.
constexpr std::uintmax_t kLargestPreferencesFile = 16 << 20;

std::filesystem::path PreferencesFile() { return Platform::DataDirectory() / Preferences::kFileName; }

/// So that the next save does not replace what may be someone's record of his achievements. Answers the name under
/// which the file is kept.
std::optional<std::string> KeepUnreadablePreferencesAside(std::string_view problem) {
  try {
    const std::string keptAs = KeepFileAside(PreferencesFile()).filename().string();
    Log::Warning("Cannot read the preferences ({}); the file is kept as {}", problem, keptAs);
    return keptAs;
  } catch (const std::system_error& error) {
    Log::Error("Cannot read the preferences ({}), nor set the file aside: {}", problem, error.what());
    return std::nullopt;
  }
}

/// Whether an interface other than the loopback is up and has an internet address. No packet is sent to find out.
NetworkReachability DesktopReachability() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    if (!each->ifa_addr || each->ifa_flags & IFF_LOOPBACK || !(each->ifa_flags & IFF_RUNNING)) continue;
    const auto family = each->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) return NetworkReachability::ViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}

}  // namespace

Preferences& Preferences::Current() { return PerWorld<Preferences>(); }

Preferences::Preferences() { ReadFile(); }

void Preferences::ReadFile() {
  try {
    // Nor is there one where the data folder cannot be, as when its name is too long for the system.
    if (std::error_code unusable; !std::filesystem::exists(PreferencesFile(), unusable)) return;
    const auto stored = nlohmann::json::parse(ReadRegularFile(PreferencesFile(), kLargestPreferencesFile));
    values_ = stored.get<decltype(values_)>();
  } catch (const std::exception& error) {
    keptUnreadableFileAs_ = KeepUnreadablePreferencesAside(error.what());
  }
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool Preferences::Save() {
  const auto readAgain = [this] {
    values_.clear();
    ReadFile();
    for (const auto& [key, value] : set_) values_[key] = value;
  };
  if (!Platform::Current().claimFileForWriting(kFileName, readAgain)) {
    Log::Error("Cannot save the preferences: another game holds the data folder {}",
               Platform::DataDirectory().string());
    return false;
  }
  try {
    WriteFileAtomically(PreferencesFile(), nlohmann::json(values_).dump(2));
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot save the preferences: {}", error.what());
    return false;
  }
}

bool ClaimDataFolderForWriting(std::uint64_t& readUnder, const std::function<void()>& readAgain) {
  const std::optional<std::uint64_t> taken = Platform::Current().claimDataDirectory();
  if (!taken) return false;
  if (std::exchange(readUnder, *taken) != *taken) readAgain();
  return true;
}

Platform& Platform::Current() { return PerWorld<Platform>(); }

Platform::Platform() : reachability(DesktopReachability) {
  gamesService.reportProgress = [](const std::string&, double, const std::function<void(bool)>& answer) {
    if (answer) answer(false);
  };
}

const std::filesystem::path& Platform::DataDirectory() { return World::Current().options.dataDirectory; }

std::filesystem::path Platform::DefaultDataDirectory() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  // The XDG rules say to ignore a relative path.
  const auto dataHome = variable("XDG_DATA_HOME");
  return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "sorvane";
}

void Platform::OpenWebAddress(const std::string& address) const {
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    Log::Error("'{}' is no web address", address);
  } else if (browser) {
    browser(address);
  } else {
    Log::Info("There is no browser to show {}", address);
  }
}

}  // namespace engine
