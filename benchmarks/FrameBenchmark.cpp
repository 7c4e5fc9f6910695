// What a frame costs: the engine's own work without a picture, and the drawing of a busy night street.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Reflection.h"
#include "engine/host/WindowHost.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

/// A sheet of noise with eight frames of a walker, a tile and a backdrop.
void PutSheet() {
  Texture texture({320, 180});
  // About one pixel in five gets alpha 0, so the pictures mix opaque and fully transparent pixels
  // instead of being solid blocks.
  for (Pixel& pixel : texture.Edit())
    pixel = Pixel::From({Random::Value(), 0.5f, 0.5f, Random::Value() < 0.8f ? 1.f : 0});
  nlohmann::json sheet;
  // The walk frames start at x = 0, 32 and so on up to 224; the last ends at 256, inside the 320
  // pixels of the sheet. The backdrop's rectangle covers the same pixels as the other frames,
  // which does no harm to noise.
  for (int frame = 0; frame < 8; ++frame)
    sheet["frames"][fmt::format("walk.{}", frame)]["rect"] = {32 * frame, 0, 32, 32};
  sheet["frames"]["tile"]["rect"] = {0, 32, 16, 16};
  sheet["frames"]["backdrop"]["rect"] = {0, 0, 320, 120};
  Content::Current().Put("sprites/bench.png", texture.ToPng());
  Content::Current().Put("sprites/bench.json", sheet.dump());
  Content::Current().Put("data/walker.json", R"({"fields": {"sheet": "bench", "states": {"walk": {"loop": true}}}})");
}

// The name joins the sheet that PutSheet stored as "bench" with one of its frames, so PutSheet has
// to run first.
Ref<SpriteRenderer> Place(const std::string& frame, Vec2 position) {
  const auto renderer = Object::Create().Add<SpriteRenderer>();
  renderer->sprite = Asset<Sprite>("bench/" + frame);
  renderer->SetPosition(position);
  return renderer;
}

void Animate(Object& object) { object.Add<Animator>()->graph = Asset<AnimatorGraph>("walker"); }

// Never ends by itself. The random waits let the routines wake on different frames rather than all
// at once.
Routine KeepWaiting() {
  while (true) co_await Seconds(Random::Range(1.f, 5.f));
}

/// 2,000 objects, of which 200 are animated, 200 are triggers and 100 run a routine; one walks through the triggers.
void HeadlessFrame(benchmark::State& state) {
  World world;
  PutSheet();
  for (int i = 0; i < 2000; ++i) {
    const auto renderer = Place("tile", {i * 0.1f, 0});
    // The remainders 0, 1 and 2 keep the roles apart: object 20 is animated, 21 is a trigger and
    // 22 runs a routine, and none has two of these. The triggers stand one unit apart, from x =
    // 0.1 to 199.1.
    if (i % 10 == 0) Animate(renderer->object);
    if (i % 10 == 1) renderer->object.Add<BoxCollider>()->isTrigger = true;
    if (i % 20 == 2) renderer->StartRoutine(KeepWaiting());
  }
  const auto walker = Object::Create().Add<BoxCollider>();
  for (auto _ : state) {
    // At 5 units a second the walker passes the whole row in 40 seconds of game time, then starts
    // again at 0, so a long run keeps meeting triggers.
    walker->SetPosition({std::fmod(Time::Now() * 5, 200), 0});
    world.Step();
  }
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMillisecond);

/// At 1280 by 720: four backdrops, a wall of tiles, 60 walkers, 12 lamps, a vignette, a wet floor and heavy rain.
void DrawnFrame(benchmark::State& state) {
  constexpr Vec2i kSize{1280, 720};
  World world;
  // Optional so that it can be made inside the try block and still live until the function ends.
  // Declared after the world, it is destroyed before it.
  std::optional<WindowHost> host;
  try {
    host.emplace(WindowOptions{.title = "Benchmark", .size = kSize, .waitForRefresh = false});
  } catch (const std::runtime_error& error) {
    return state.SkipWithError(error.what());
  }

  PutSheet();
  const auto picture = Object::Create().Add<RenderTexture>();
  picture->size = kSize;
  picture->object.SetLocalScale(kSize);
  // Two cameras: this one renders the street into the picture, and the second has the picture as
  // its stage. Half of 720 gives an orthographic size of 360, in step with the picture's scale of
  // 1280 by 720.
  Object::Create().Add<Camera>()->targetTexture = picture;
  const auto screenCamera = Object::Create().Add<Camera>();
  screenCamera->stage = picture->object;
  screenCamera->orthographicSize = kSize.y / 2.f;

  for (int depth = 0; depth < 4; ++depth) Place("backdrop", {0, 1.8f - depth})->sortingLayer = "BG/far";
  const auto wall = Place("tile", {0, -2});
  wall->drawMode = DrawMode::Tiled;
  wall->size = {30, 7};
  Place("tile", {0, -3})->object.Add<Reflection>()->size = {30, 2};
  for (int i = 0; i < 60; ++i) Animate(Place("tile", {Random::Range(-12.f, 12.f), -2})->object);

  const auto ambient = Object::Create().Add<Light2D>();
  ambient->type = LightType::Global;
  ambient->intensity = 0.4f;
  ambient->object.Add<PostProcessing>()->vignette = 0.35f;
  for (int i = 0; i < 12; ++i) {
    const auto lamp = Object::Create().Add<Light2D>();
    // The lamps stand at x = -11, -9 and so on to 11, with heights cycling through -1, 0 and 1.
    // Those with an odd index get an angle of 360, the other six 90.
    lamp->SetPosition({i * 2 - 11, i % 3 - 1});
    lamp->angle = i % 2 ? 360 : 90;
  }

  const auto rain = Object::Create().Add<ParticleSystem>();
  rain->SetPosition({0, 6});
  rain->area = {24, 0};
  rain->rate = 500;
  rain->velocity = {-2, -12};
  rain->streak = 0.04f;
  rain->colors = {kWhite.WithAlpha(0.4f)};

  // Untimed frames, so that the rain is already falling when the measuring starts.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) world.Step();
  for (auto _ : state) {
    host->PollEvents();
    world.Step();
    host->Draw();
  }
}
// Wall time decides how many iterations run, and the processor time reported covers all threads of
// the process, not just this one.
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace engine
