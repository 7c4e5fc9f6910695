// What the game asks of the device beyond picture, sound and input. On a desktop the services that only a phone has
// are honest and inert: nobody is signed in, and nothing is sent anywhere.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  /// False, and logged, if the file cannot be written.
  bool Save() const;
  /// The name under which the file was set aside because it could not be read, once; then nothing.
  std::optional<std::string> TakeNameOfUnreadableFile() { return std::exchange(keptUnreadableFileAs_, std::nullopt); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::optional<std::string> keptUnreadableFileAs_;
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class DeviceFamily { Desktop, Android, Iphone };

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

  /// Asked before anything is written into the data folder: whether this game still holds it, so that it may write.
  /// The one who locks the folder sets it.
  std::function<bool()> holdsDataDirectory = [] { return true; };
};

}  // namespace engine
