/*
 * Reads scene files as JSON and turns them into live objects, either within one call or spread
 * over frames. A queued load waits in pending_, and each run of the Start phase moves it one step
 * on: read, in single mode destroy the old scenes, then activate. LoadNow reads and activates at
 * once. Both ways end in Activate, which enters the scene in loaded_ under a fresh id; Unload
 * looks it up there by name and destroys by that id.
 */
#include "engine/assets/Scenes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Builder.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr std::string_view kAddressPrefix = "Assets/Scenes/";
constexpr std::string_view kAddressSuffix = ".scene";

std::shared_ptr<const nlohmann::json> ReadScene(std::string_view name) {
  // With exceptions off, text that does not parse gives a discarded value. As contains is false
  // for whatever is not a JSON object, the one test below covers damaged and wrongly shaped files
  // alike.
  auto scene = nlohmann::json::parse(Content::Current().Read(Scenes::FileOf(name)).value_or(""), nullptr, false);
  if (scene.contains("objects")) return std::make_shared<nlohmann::json>(std::move(scene));
  Log::Error("The scene '{}' is missing or damaged", name);
  return nullptr;
}

}  // namespace

Scenes& Scenes::Current() { return PerWorld<Scenes>(); }

Scenes::Scenes() {
  World::Current().OnPhase(Phase::Start, [this] {
    // The list is taken out before the loop, because a callback run by Advance may call Load,
    // which appends to pending_. Such a load takes its first step in the next run.
    for (Pending& pending : std::exchange(pending_, {})) {
      Advance(pending);
      if (!pending.load->isDone) pending_.push_back(std::move(pending));
    }
  });
}

std::string Scenes::AddressOf(std::string_view name) {
  return fmt::format("{}{}{}", kAddressPrefix, name, kAddressSuffix);
}

std::string Scenes::NameOf(std::string_view text) {
  // Prefix and suffix go independently: "Assets/Scenes/Town.scene", "Town.scene" and "Town" all
  // give "Town".
  if (text.starts_with(kAddressPrefix)) text.remove_prefix(kAddressPrefix.size());
  if (text.ends_with(kAddressSuffix)) text.remove_suffix(kAddressSuffix.size());
  return std::string(text);
}

std::string Scenes::FileOf(std::string_view name) { return fmt::format("scenes/{}.json", NameOf(name)); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, SceneMode mode) {
  // Nothing is read yet. The caller shares the SceneLoad with the queue, so it can watch the
  // progress and hold back the activation later.
  return pending_.emplace_back(std::make_shared<SceneLoad>(NameOf(name), mode)).load;
}

bool Scenes::LoadNow(std::string_view name, SceneMode mode) {
  const auto scene = ReadScene(name);
  if (scene) Activate({NameOf(name), mode}, *scene);
  return scene != nullptr;
}

// Takes one step per call: three calls for a single load that is not held back, two for an
// additive one.
void Scenes::Advance(Pending& pending) {
  SceneLoad& load = *pending.load;
  if (!pending.scene) {
    pending.scene = ReadScene(load.name);
    // A failed read sets both flags, which also takes the load off the queue; a good one leaves
    // both false.
    load.isDone = load.failed = !pending.scene;
    if (pending.scene) load.progress = SceneLoad::kReadyToActivate;
  } else if (load.allowActivation && load.mode == SceneMode::Single && !pending.cleared) {
    DestroyAll();
    pending.cleared = true;
  } else if (load.allowActivation) {
    if (pending.cleared) {
      Content::Current().ReleaseUnused();
      GiveBackFreedMemory();
    }
    Activate(load, *pending.scene);
    load.progress = 1;
    load.isDone = true;
  }
}

void Scenes::Activate(const SceneLoad& load, const nlohmann::json& scene) {
  World& world = World::Current();
  const int id = ++lastId_;
  // Objects belong to the scene active when they are made, so the new id is active during the
  // build. If scene 1 is active and an additive load gets id 4, activeScene is 4 while building
  // and 1 again afterwards; a single load leaves it at 4.
  const int activeScene = load.mode == SceneMode::Single ? id : world.activeScene;
  world.activeScene = id;
  if (load.mode == SceneMode::Single) {
    DestroyAll();
    activeName_ = load.name;
  }
  loaded_.push_back({load.name, id});

  Builder builder;
  std::vector<Ref<Object>> roots;
  for (const auto& object : scene["objects"]) roots.emplace_back(builder.Build(object, nullptr));
  builder.Link();
  world.activeScene = activeScene;

  // Waking one root may destroy another, hence the Refs and the test before each call.
  for (const auto& root : roots) {
    if (root) root->Wake();
  }
  OnSceneLoaded(load.name);
  world.RunStartCallbacks();
}

void Scenes::DestroyAll() {
  // loaded_ is emptied first, so code that runs during the destruction finds none of the old
  // scenes in it.
  for (const Loaded& old : std::exchange(loaded_, {})) World::Current().DestroyScene(old.id);
}

void Scenes::Unload(std::string_view name) {
  const auto found = std::ranges::find(loaded_, NameOf(name), &Loaded::name);
  if (found == loaded_.end()) return;
  // Copied out, because the erase below invalidates found.
  const int id = found->id;
  // The active scene keeps its entry: objects made from now on still belong to it.
  if (id == World::Current().activeScene) {
    // The entry can no longer be found by its old name, but its id stays for DestroyAll.
    found->name.clear();
    activeName_.clear();
  } else {
    loaded_.erase(found);
  }
  World::Current().DestroyScene(id);
}

bool Scenes::IsLoaded(std::string_view name) const {
  return std::ranges::find(loaded_, NameOf(name), &Loaded::name) != loaded_.end();
}

}  // namespace engine
