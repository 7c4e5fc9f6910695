#include "check/Directors.h"

#include "engine/core/TypeRegistry.h"
#include "scenes/SceneDirectorBase.h"

namespace content {

Directors FindDirectors() {
  const engine::World world;
  engine::Object& holder = engine::Object::Create("Directors");
  Directors directors;
  for (const auto& [name, entry] : engine::TypeRegistry::Global().Entries()) {
    if (!name.starts_with("SceneDirector")) continue;
    const auto* made = dynamic_cast<sorvane::SceneDirectorBase*>(&entry.attach(holder));
    if (!made) continue;

    Director& director = directors[made->GetStorySceneId()];
    director.engineScene = made->EngineSceneName();
    for (const std::string& id : made->SceneEventIds()) director.events.insert(id);
    for (const std::string& id : made->GateIds()) director.gates.insert(id);
    for (const engine::FieldInfo& field : entry.type->fields) {
      if (field.type == &engine::ValueTypeOf<bool>()) director.bools.insert(field.name);
    }
    director.stringIds = {made->StorySceneName(), made->Place(), made->Date()};
    director.stringIds.erase("");
  }
  return directors;
}

}  // namespace content
