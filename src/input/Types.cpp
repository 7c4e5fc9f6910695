// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"

namespace sorvane {

void RegisterInputTypes([[maybe_unused]] engine::TypeRegistry& types) {
  // In any order.
}

}  // namespace sorvane
