/*
 * Fills the one global type registry, the engine's types first and then those of each game folder,
 * by handing the same registry to one function per folder. Application calls this in its
 * constructor, before Start loads the first scene.
 */
#include "app/ComponentTypes.h"

#include "engine/Types.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Each is in its folder's Types.cpp.
void RegisterUtilityTypes(engine::TypeRegistry& types);
// These declarations are written by hand, with no shared header to check them. One that differs
// from its definition shows up only when the program is linked.
void RegisterPersistenceTypes(engine::TypeRegistry& types);
void RegisterLocalizationTypes(engine::TypeRegistry& types);
void RegisterDialogsTypes(engine::TypeRegistry& types);
void RegisterScenesTypes(engine::TypeRegistry& types);
void RegisterCharactersTypes(engine::TypeRegistry& types);
void RegisterWorldTypes(engine::TypeRegistry& types);
void RegisterCamerasTypes(engine::TypeRegistry& types);
void RegisterAudioTypes(engine::TypeRegistry& types);
void RegisterEffectsTypes(engine::TypeRegistry& types);
void RegisterInputTypes(engine::TypeRegistry& types);
void RegisterUiTypes(engine::TypeRegistry& types);
void RegisterMenuTypes(engine::TypeRegistry& types);
void RegisterPlatformTypes(engine::TypeRegistry& types);
void RegisterInvestigationTypes(engine::TypeRegistry& types);
void RegisterCommunicatorTypes(engine::TypeRegistry& types);
void RegisterDirectorsTypes(engine::TypeRegistry& types);

// A new folder needs both a declaration above and a call here. A forgotten call still compiles,
// but the folder's types stay out of the registry.
void RegisterComponentTypes() {
  engine::RegisterEngineTypes();
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  RegisterUtilityTypes(types);
  RegisterPersistenceTypes(types);
  RegisterLocalizationTypes(types);
  RegisterDialogsTypes(types);
  RegisterScenesTypes(types);
  RegisterCharactersTypes(types);
  RegisterWorldTypes(types);
  RegisterCamerasTypes(types);
  RegisterAudioTypes(types);
  RegisterEffectsTypes(types);
  RegisterInputTypes(types);
  RegisterUiTypes(types);
  RegisterMenuTypes(types);
  RegisterPlatformTypes(types);
  RegisterInvestigationTypes(types);
  RegisterCommunicatorTypes(types);
  RegisterDirectorsTypes(types);
}

}  // namespace sorvane
