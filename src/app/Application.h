// One run of the game, whichever host drives it: main puts it in a window, tests and the automatic player step it
// headless.
//
//   Application game({.dataDirectory = folder}, {.programFolder = buildFolder});
//   HeadlessHost host;
//   game.Start();
//   host.Step(600);
#pragma once

#include "Game.h"
#include "app/Options.h"
#include "engine/host/DataDirectoryLock.h"

namespace sorvane {

/// What a run takes from its surroundings rather than from the command line.
struct Surroundings {
  /// Those of a player: the archives beside the running program or in the share/sorvane/ of its prefix, a random seed
  /// and the real date.
  static Surroundings Real();

  /// Where the archives lie.
  std::filesystem::path programFolder;
  std::uint64_t seed = 1;
  std::function<std::chrono::system_clock::time_point()> wallClock;
};

/// The data folder cannot be used at all, as while another game runs on it. The message is for the player.
class DataFolderRefused : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Application {
 public:
  /// Makes the world and mounts its content. Throws std::runtime_error with a line for the player, DataFolderRefused
  /// while another game runs on the same data folder or the same savegames.
  Application(const Options& options, const Surroundings& surroundings);

  /// Loads the first scene, and throws if it cannot. The host must exist by now, as that scene asks for the screen.
  void Start();

 private:
  /// Prints the log on standard error, if asked to: some of its errors are part of normal play.
  struct LogPrinter : Tracked {
    explicit LogPrinter(bool verbose);
  };

  LogPrinter logPrinter_;
  std::filesystem::path dataDirectory_;
  DataDirectoryLock dataDirectoryLock_;
  World world_;
};

}  // namespace sorvane
