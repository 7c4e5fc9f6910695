#pragma once

namespace engine {

/// Makes the engine's components known to scenes and templates.
void RegisterEngineTypes();

}  // namespace engine
