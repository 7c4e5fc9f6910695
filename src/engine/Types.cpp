/*
 * Hands the one global registry in turn to five registration functions, which are declared right
 * here, so that the definition of each need only match its signature.
 */
#include "engine/Types.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterGraphicsTypes(TypeRegistry& types);
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);

void RegisterEngineTypes() {
  TypeRegistry& types = TypeRegistry::Global();
  RegisterPhysicsTypes(types);
  RegisterGraphicsTypes(types);
  RegisterAnimationTypes(types);
  RegisterUiTypes(types);
  RegisterAudioTypes(types);
}

}  // namespace engine
