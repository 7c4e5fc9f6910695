// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "utility/ContentAssetHelper.h"
#include "utility/LogWriter.h"
#include "utility/RoutineManager.h"
#include "utility/SelfRemoval.h"
#include "utility/Singletons.h"
#include "utility/Spline.h"

namespace sorvane {

// A new component of this folder needs a line here before content can name it. The singleton
// templates have none, being bases for concrete managers.
void RegisterUtilityTypes(engine::TypeRegistry& types) {
  types.Add<NotifyOnDestroy>();
  types.Add<ContentAssetHelper>();
  types.Add<ContentIcon>();
  // Has to be placed by content, since SceneSingleton::Instance() doesn't create a missing
  // instance.
  types.Add<LogWriter>();
  types.Add<RoutineManager>();
  types.Add<SelfDeactivate>();
  types.Add<SelfDestruct>();
  types.Add<TimedSelfDestruct>();
  types.Add<KeepAcrossSceneLoads>();
  types.Add<SingletonObject>();
  types.Add<Spline>();
}

}  // namespace sorvane
