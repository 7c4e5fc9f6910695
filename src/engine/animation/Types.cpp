// The components of this folder that content can name.
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Animator>(); }

}  // namespace engine
