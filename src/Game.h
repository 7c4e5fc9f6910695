// Every game header begins with this one. It lets the game speak the engine's words without their prefix.
#pragma once

#include "engine/Engine.h"

namespace sorvane {
using namespace engine;
}
