/*
 * Runs the game from the command line to the exit status. Help and usage mistakes end before an
 * Application is made; otherwise Play lasts until the host's loop returns, and what it throws
 * becomes a message and a failure status.
 */
#include <iostream>

#include "app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/host/WindowHost.h"

namespace sorvane {
namespace {

// The order matters: the host must exist before Start, and as the later local it is destroyed
// before the game.
void Play(const Options& options) {
  Application game(options, Surroundings::Real());
  WindowHost host({.title = "Sorvane", .size = options.window});
  if (!Audio::Current().OpenDevice()) Log::Info("There is no sound device; the game will be silent");
  game.Start();
  host.Run();
}

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) {
  const auto parsed = sorvane::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (const auto* exit = std::get_if<sorvane::Exit>(&parsed)) return exit->status;
  try {
    sorvane::Play(std::get<sorvane::Options>(parsed));
  } catch (const sorvane::DataFolderRefused& error) {
    // Started from the desktop, the player would see nothing happen at all.
    if (!engine::ShowMessageBox("Sorvane", error.what())) std::cerr << "sorvane: " << error.what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "sorvane: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
