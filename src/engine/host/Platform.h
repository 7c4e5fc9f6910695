// What the game asks of the device beyond picture, sound and input. On a desktop the services that only a phone has
// are honest and inert: nobody is signed in, and nothing is sent anywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// Small texts by key that belong to the device, not to a savegame. Read from the data directory on first use.
class Preferences {
 public:
  /// In the data directory.
  static constexpr std::string_view kFileName = "preferences.json";

  static Preferences& Current();
  Preferences();

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string key, std::string value) {
    set_[key] = value;
    values_[std::move(key)] = std::move(value);
  }
  /// False, and logged, if the file cannot be written. What another game stored meanwhile is kept, but for the keys
  /// that this one has set.
  bool Save();
  /// The name under which the file was set aside because it could not be read, once; then nothing.
  std::optional<std::string> TakeNameOfUnreadableFile() { return std::exchange(keptUnreadableFileAs_, std::nullopt); }

 private:
  void ReadFile();

  std::map<std::string, std::string, std::less<>> values_;
  /// The keys set by this game.
  std::map<std::string, std::string, std::less<>> set_;
  std::optional<std::string> keptUnreadableFileAs_;
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class DeviceFamily { Desktop, Android, Iphone };

/// The rule for every write of a file that the game holds in memory and rewrites whole (the savegames' container, the
/// preferences). `readUnder` is the writer's own record, 0 from its first reading. First the game takes each lock of
/// the data folder that it does not hold, also one that could not be taken at start; if another game holds one,
/// nothing may be written. Where a lock has been taken since the writer last read, another game may have written the
/// file meanwhile: `readAgain` reads it again, and the writer then puts only its own changes over what it found.
/// Answers whether the writer may write.
bool ClaimDataFolderForWriting(std::uint64_t& readUnder, const std::function<void()>& readAgain);

/// A host replaces the services that its device has; tests replace them in order to listen.
struct Platform {
  static Platform& Current();
  Platform();

  /// Where savegames, preferences and a downloaded bundle live.
  static const std::filesystem::path& DataDirectory();
  /// The game's folder in the XDG data home.
  static std::filesystem::path DefaultDataDirectory();

  DeviceFamily family = DeviceFamily::Desktop;
  std::function<NetworkReachability()> reachability;

  /// Shows an http or https address in the browser; anything else is refused and logged.
  void OpenWebAddress(const std::string& address) const;
  /// The window host sets it. Without one the address is only logged.
  std::function<void(const std::string& address)> browser;

  struct GamesService {
    bool isSignedIn = false;
    /// Progress runs to 100. The answer, which may be empty, is told whether the service took the report.
    std::function<void(const std::string& achievementId, double progress, std::function<void(bool)> answer)>
        reportProgress;
  } gamesService;

  std::function<void()> startAnalytics = [] {};

  struct Vibrator {
    /// One pulse of the device's default length.
    std::function<void()> vibrate = [] {};
    std::function<void()> cancel = [] {};
  } vibrator;

  /// The window host fills these in.
  struct Window {
    bool exists = false;
    /// The player chose the window's size when starting the game: the video settings neither fill the screen nor size
    /// the window.
    bool sizeIsFixed = false;
    std::function<bool()> isFullscreen = [] { return false; };
    std::function<void(bool)> setFullscreen = [](bool) {};
    /// The usable part of the monitor nearest to the window, in pixels from the top left of the desktop.
    std::function<std::optional<Rect>()> workArea = [] { return std::nullopt; };
    std::function<void(Rect)> place = [](Rect) {};
  } window;

  /// Keeps the screen from going dark while nobody touches anything. The window host sets it.
  std::function<void(bool)> keepScreenAwake = [](bool) {};

  /// Takes the locks of the data folder that this game does not hold, and answers how many it has taken since it
  /// started; nothing if it may not write there. The one who locks the folder sets it. Asked only through
  /// ClaimDataFolderForWriting.
  std::function<std::optional<std::uint64_t>()> claimDataDirectory = [] { return std::uint64_t{0}; };
  /// Asked before every write of a file of the data folder that the game holds in memory and rewrites whole, by the
  /// file's name there: answers whether it may be written, having called `readAgain` first where another game may have
  /// written it since it was last read. The game's record of what it knows of its data folder sets it, so that it
  /// holds the lock generation of each such file; by default each file keeps its own under ClaimDataFolderForWriting.
  std::function<bool(std::string_view file, const std::function<void()>& readAgain)> claimFileForWriting =
      [readUnder = std::make_shared<std::map<std::string, std::uint64_t, std::less<>>>()](
          std::string_view file, const std::function<void()>& readAgain) {
        auto [record, isNew] = readUnder->try_emplace(std::string(file), 0);
        return ClaimDataFolderForWriting(record->second, readAgain);
      };
};

}  // namespace engine
