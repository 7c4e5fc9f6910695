// The real game: its launch, and for every story scene the load, the logic of a frame, and a drawn frame.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include "app/Application.h"
#include "cameras/FadeSettings.h"
#include "engine/assets/Scenes.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

using Watch = std::chrono::steady_clock;

double MillisecondsSince(Watch::time_point start) {
  return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
}

/// Of every thread of the program, the renderer's among them.
double ProcessMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

class Game {
 public:
  Game() : game_({.dataDirectory = folder_}, {.programFolder = SORVANE_BUILD_DIR}) {}
  ~Game() { std::filesystem::remove_all(folder_); }

  void OpenWindow() {
    window_.emplace(WindowOptions{.title = "Benchmark", .size = Vec2i{1280, 720}, .waitForRefresh = false});
  }

  void Launch() {
    game_.Start();
    while (InputScopes::ActiveScope() != InputScope::UiOnly) World::Current().Step();
  }

  struct Entry {
    double switchMs;     ///< from the request until the scene runs
    double firstDrawMs;  ///< its first frame, with every picture decoded and uploaded
  };

  Entry Enter(StorySceneId scene) {
    Find<ISavegameManager>()->CreateSavegame(0, GameSettings(), GameState(), GameCell());
    const auto start = Watch::now();
    SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithoutAudio);
    while (SceneHandler::Instance()->IsSwitching()) World::Current().Step();
    const double switchMs = MillisecondsSince(start);
    const auto drawn = Watch::now();
    Frame();
    return {switchMs, MillisecondsSince(drawn)};
  }

  void Frame() {
    if (window_) window_->PollEvents();
    World::Current().Step();
    if (window_) window_->Draw();
  }

  /// The player runs to and fro and talks on, so that crowds, triggers and dialogues all have their turn.
  static void Fidget(int frame) {
    const bool right = frame / (8 * kFramesPerSecond) % 2 == 0;
    for (const auto& [key, down] :
         {std::pair{Key::Shift, true}, {Key::D, right}, {Key::A, !right}, {Key::Space, frame % 30 == 0}}) {
      Input::Current().Post(KeyEvent{key, down});
    }
  }

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("sorvane-story-{}", getpid());
  Application game_;
  std::optional<WindowHost> window_;
};

/// All the work up to the slot menu; the game's waits and fades take no time here.
void Launch(benchmark::State& state) {
  for (auto _ : state) Game().Launch();
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->UseRealTime();

StorySceneId SceneBefore(StorySceneId scene) {
  const auto& order = StorySceneIds::ContentStoryScenesInOrder;
  const auto at = std::ranges::find(order, scene);
  return at == order.begin() ? order.back() : *std::prev(at);
}

/// Two minutes of a scene. Drawn, only a frame in twenty is.
void PlayScene(benchmark::State& state, StorySceneId scene, bool drawn) try {
  Game game;
  if (drawn) game.OpenWindow();
  game.Launch();
  // In a window, the scene is entered from the one before it, as in play, so that the program's own first-use costs
  // (the renderer's shaders, the font) are not counted as the scene's.
  if (drawn) game.Enter(SceneBefore(scene));
  const auto [switchMs, firstDrawMs] = game.Enter(scene);
  state.counters["load_ms"] = switchMs + firstDrawMs;
  if (drawn) state.counters["first_draw_ms"] = firstDrawMs;

  std::vector<double> times;
  // The work of a frame, whatever else the machine is doing: a busy machine stretches the time of a frame far more.
  double processMs = 0;
  for (int frame = 0; auto _ : state) {
    for (int skipped = 0; drawn && skipped < 19; ++skipped, World::Current().Step()) Game::Fidget(frame++);
    Game::Fidget(frame++);
    const double processStart = ProcessMilliseconds();
    const auto start = Watch::now();
    game.Frame();
    times.push_back(MillisecondsSince(start));
    processMs += ProcessMilliseconds() - processStart;
    state.SetIterationTime(times.back() / 1000);
  }
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["processor_ms"] = processMs / static_cast<double>(times.size());
} catch (const std::runtime_error& error) {
  state.SkipWithError(error.what());
}

const bool kRegistered = [] {
  constexpr int kFrames = 120 * kFramesPerSecond;
  for (const bool drawn : {false, true}) {
    for (const StorySceneId scene : StorySceneIds::ContentStoryScenesInOrder) {
      const std::string name = fmt::format("{}/{}", drawn ? "SceneDrawn" : "SceneLogic", scene);
      benchmark::RegisterBenchmark(name.c_str(), PlayScene, scene, drawn)
          ->Iterations(drawn ? kFrames / 20 : kFrames)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace sorvane
