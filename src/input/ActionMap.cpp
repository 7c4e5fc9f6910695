/*
 * Switches a whole group of actions by its enumerator's name, the same name GameInput puts into
 * the action definitions.
 */
#include "input/ActionMap.h"

#include "engine/input/Actions.h"

namespace sorvane::ActionMapSwitch {

void EnableInputMap(ActionMap map) { Actions::Current().SetMapEnabled(EnumName(map), true); }

void DisableInputMap(ActionMap map) { Actions::Current().SetMapEnabled(EnumName(map), false); }

}  // namespace sorvane::ActionMapSwitch
