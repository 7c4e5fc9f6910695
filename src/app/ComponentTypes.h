#pragma once

namespace sorvane {

/// Makes every component of the engine, the game and the story known to scenes and templates.
void RegisterComponentTypes();

}  // namespace sorvane
