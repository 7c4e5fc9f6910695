/*
 * Finds each story scene's director by attaching registered components to one holder object in a
 * temporary world and asking them. A name prefix selects the candidates, and a cast and the scene
 * id then sift them. The result is keyed by story scene.
 */
#include "check/Directors.h"

#include "engine/core/TypeRegistry.h"
#include "scenes/SceneDirectorCommons.h"

namespace content {
namespace {

// With an empty list passed to its base, it gives only the event ids that the base itself
// supplies.
struct BareDirector : sorvane::SceneDirectorCommons {
  BareDirector() : SceneDirectorCommons({}) {}
};

}  // namespace

Directors FindDirectors() {
  const engine::World world;
  engine::Object& holder = engine::Object::Create("Directors");
  const std::vector<std::string> commonEvents = holder.Attach<BareDirector>().SceneEventIds();
  Directors directors;
  for (const auto& [name, entry] : engine::TypeRegistry::Global().Entries()) {
    if (!name.starts_with("SceneDirector")) continue;
    const auto* made = dynamic_cast<sorvane::SceneDirectorBase*>(&entry.attach(holder));
    if (!made || made->GetStorySceneId() == sorvane::StorySceneId::None) continue;

    // If two types give the same scene, their events, gates and bools merge, while the remaining
    // fields are those of the later one.
    Director& director = directors[made->GetStorySceneId()];
    director.engineScene = made->EngineSceneName();
    for (const std::string& id : made->SceneEventIds()) director.events.insert(id);
    for (const std::string& id : made->GateIds()) director.gates.insert(id);
    for (const engine::FieldInfo& field : entry.type->fields) {
      if (field.type == &engine::ValueTypeOf<bool>()) director.bools.insert(field.name);
    }
    director.stringIds = {made->StorySceneName(), made->Place(), made->Date()};
    director.stringIds.erase("");
    director.commonEvents = {commonEvents.begin(), commonEvents.end()};
    director.type = name;
  }
  return directors;
}

}  // namespace content
