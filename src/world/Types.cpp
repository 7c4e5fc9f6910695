// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "world/AmbientLife.h"
#include "world/BackArea.h"
#include "world/Bed.h"
#include "world/Bench.h"
#include "world/BrokenDoor.h"
#include "world/CableCar.h"
#include "world/CarSpawner.h"
#include "world/CigOMat.h"
#include "world/CountdownTimer.h"
#include "world/Door.h"
#include "world/Elevator.h"
#include "world/InteractableTrigger.h"
#include "world/NewsOMat.h"
#include "world/Radio.h"
#include "world/SameLevelDoor.h"
#include "world/Smoking.h"
#include "world/Swapping.h"
#include "world/Train.h"
#include "world/Trainstation.h"

namespace sorvane {

// Adds one entry per component type. Each type has to be complete here, so a new component needs
// its header above as well as an Add line. Several types have no header of their own name: Car,
// CableCarSpawner, Fish, FloatingObject, ScrapMetalGranny, WallPanel and WorkerDrone come in with
// the others. Trainstation shows the static Describe, taking its own Type, that goes with a
// component.
void RegisterWorldTypes(TypeRegistry& types) {
  types.Add<BackArea>();
  types.Add<Bed>();
  types.Add<Bench>();
  types.Add<BrokenDoor>();
  types.Add<CableCar>();
  types.Add<CableCarSpawner>();
  types.Add<Car>();
  types.Add<CarSpawner>();
  types.Add<CigOMat>();
  types.Add<CountdownTimer>();
  types.Add<Door>();
  types.Add<Elevator>();
  types.Add<Fish>();
  types.Add<FloatingObject>();
  types.Add<InteractableTrigger>();
  types.Add<NewsOMat>();
  types.Add<Radio>();
  types.Add<SameLevelDoor>();
  types.Add<ScrapMetalGranny>();
  types.Add<Smoking>();
  types.Add<Swapping>();
  types.Add<Train>();
  types.Add<Trainstation>();
  types.Add<WallPanel>();
  types.Add<WorkerDrone>();
}

}  // namespace sorvane
