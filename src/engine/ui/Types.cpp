// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterUiTypes([[maybe_unused]] engine::TypeRegistry& types) {
  // In any order.
}

}  // namespace engine
