// What nearly every component needs of the engine. Pictures, sound, physics and the interface are included by name.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"
