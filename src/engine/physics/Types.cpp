// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shapes.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<Body>();
  types.Add<BoxCollider>();
  types.Add<CapsuleCollider>();
  types.Add<CircleCollider>();
  types.Add<EdgeCollider>();
  types.Add<PolygonCollider>();
}

}  // namespace engine
