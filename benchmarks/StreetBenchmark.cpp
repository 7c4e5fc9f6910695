// A frame of the whole game on the fixture street, with its crowd of 60, while the player runs to and fro.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/host/HeadlessHost.h"
#include "game-support/Street.h"

namespace sorvane {
namespace {

void StreetFrame(benchmark::State& state) {
  const auto dataDirectory = std::filesystem::temp_directory_path() / fmt::format("sorvane-street-{}", getpid());
  {
    World world({.dataDirectory = dataDirectory});
    HeadlessHost host;
    EnterStreet();
    host.Post(KeyEvent{Key::Shift, true});
    constexpr int kFramesEachWay = 8 * kFramesPerSecond;
    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
      if (frame % kFramesEachWay == 0) {
        const bool right = frame / kFramesEachWay % 2 == 0;
        host.Post(KeyEvent{Key::D, right});
        host.Post(KeyEvent{Key::A, !right});
      }
      host.Step();
      ++frame;
    }
  }
  std::filesystem::remove_all(dataDirectory);
}
BENCHMARK(StreetFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvane
