// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "input/BuildScript.h"
#include "input/ControllerConnectionWatcher.h"
#include "input/GameInput.h"
#include "input/InputDeviceFeatures.h"
#include "input/InputScopes.h"
#include "input/TouchControls.h"
#include "input/TouchControlsManager.h"

namespace sorvane {

// A component of this folder has to be added here before content can name it. TouchControl itself
// is not registered, only the button and the stick that derive from it. Each type's fields come
// from its own Describe.
void RegisterInputTypes(engine::TypeRegistry& types) {
  types.Add<BuildScript>();
  types.Add<ControllerConnectionWatcher>();
  types.Add<GameInput>();
  types.Add<GamepadVibrationTest>();
  types.Add<InputDeviceFeatures>();
  types.Add<TouchButton>();
  types.Add<TouchStick>();
  types.Add<TouchControlsGroupView>();
  types.Add<TouchControlsManager>();
  types.Add<UIScopes>();
}

}  // namespace sorvane
