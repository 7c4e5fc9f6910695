// The components of this folder that content can name.
#include "cameras/ApplyHeightCorrection.h"
#include "cameras/AspectRatioEnforcer.h"
#include "cameras/Breathing.h"
#include "cameras/CameraFit.h"
#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"
#include "cameras/CameraTargets.h"
#include "cameras/CameraTestScene.h"
#include "cameras/CutsceneScreen.h"
#include "cameras/DialogCameraTarget.h"
#include "cameras/FadeVisibilityBase.h"
#include "cameras/Fading.h"
#include "cameras/ObservingAspectRatioFitter.h"
#include "cameras/PlayerCameraTarget.h"
#include "cameras/PpcRestrictor.h"
#include "cameras/Swaying.h"
#include "cameras/ZoomTrigger.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Adds each component type to the registry it is given. A derived component such as CameraSwaying
// has an entry of its own beside its base. Camera tasks and helpers such as PpcHold are absent
// because they are not components and are created by code. The entries are in alphabetical order,
// which makes a gap or a duplicate easy to spot.
void RegisterCamerasTypes(TypeRegistry& types) {
  types.Add<ApplyHeightCorrection>();
  types.Add<AspectRatioEnforcer>();
  types.Add<Breathing>();
  types.Add<CameraManager>();
  types.Add<CameraPivot>();
  types.Add<CameraSwaying>();
  types.Add<CameraTargets>();
  types.Add<CameraTestScene>();
  types.Add<CutsceneScreen>();
  types.Add<DialogCameraTarget>();
  types.Add<FadeVisibilityBase>();
  types.Add<Fading>();
  // This type, like SixteenToNineCam and ViewTrigger, has no include above that bears its name.
  types.Add<GetMainCamParams>();
  types.Add<ObservingAspectRatioFitter>();
  types.Add<PlayerCameraTarget>();
  types.Add<PpcRestrictor>();
  types.Add<SixteenToNineCam>();
  types.Add<Swaying>();
  types.Add<ViewTrigger>();
  types.Add<ZoomTrigger>();
}

}  // namespace sorvane
