/*
 * Hands an extra over from one behaviour to the next. The Enter methods each start
 * SwitchToBehaviour as a routine, which waits, disables the current behaviour, prepares the new
 * one and enables it. Several switches can be waiting at once and share only currentBehaviour, so
 * that member is read again after each wait.
 */
#include "characters/ExtraController.h"

#include "characters/PanicBehaviours.h"
#include "characters/StrollBehaviours.h"

namespace sorvane {

Routine ExtraController::AdoptOwnBehaviour() {
  co_await AssumeInitialPosture();
  co_await NextFrame();
  // A switch that finished during the waits above takes precedence over the behaviour the object
  // came with.
  if (currentBehaviour) co_return;
  currentBehaviour = Get<ExtraBehaviour>();
  if (currentBehaviour) currentBehaviour->Enable();
}

template <class T>
Routine ExtraController::SwitchToBehaviour(bool interrupt, float minDelay, std::function<void(T&)> prepare) {
  if (minDelay > 0) co_await Seconds(minDelay);
  while (!interrupt && currentBehaviour && currentBehaviour->IsRunning()) co_await NextFrame();
  // A loop, because a second switch may have slipped in during the frame's wait.
  while (currentBehaviour) {
    // The member is cleared before the frame's wait, so that another switch resuming meanwhile
    // does not disable the same behaviour twice.
    std::exchange(currentBehaviour, nullptr)->Disable();
    co_await NextFrame();
  }
  const Ref<T> next = Get<T>() ? Get<T>() : object.Add<T>();
  // This must come before Enable, which runs the behaviour's routine within the call and would
  // otherwise read the old settings.
  if (prepare) prepare(*next);
  currentBehaviour = next;
  next->Enable();
}

AwaitableRoutine ExtraController::EnterStationaryBehaviour(bool sitting, bool interrupt, float minDelay) {
  // The value is captured by copy because the routine may call this long after the method has
  // returned.
  const auto prepare = [sitting](StationaryBehaviour& behaviour) { behaviour.sitting = sitting; };
  return AwaitableRoutine::Start(this, SwitchToBehaviour<StationaryBehaviour>(interrupt, minDelay, prepare));
}

AwaitableRoutine ExtraController::EnterStrollBehaviour(bool interrupt, float minDelay) {
  return AwaitableRoutine::Start(this, SwitchToBehaviour<SameLevelStrollBehaviour>(interrupt, minDelay));
}

AwaitableRoutine ExtraController::EnterDumbSameLevelPanicBehaviour(bool interrupt, float minDelay) {
  return AwaitableRoutine::Start(this, SwitchToBehaviour<DumbSameLevelPanicBehaviour>(interrupt, minDelay));
}

AwaitableRoutine ExtraController::EnterFlightBehaviour(bool fleeToTheLeft, bool interrupt, float minDelay) {
  const auto prepare = [fleeToTheLeft](FlightBehaviour& behaviour) { behaviour.toTheLeft = fleeToTheLeft; };
  return AwaitableRoutine::Start(this, SwitchToBehaviour<FlightBehaviour>(interrupt, minDelay, prepare));
}

AwaitableRoutine ExtraController::EnterRunToSafeRoomBehaviour(bool interrupt, float minDelay) {
  return AwaitableRoutine::Start(this, SwitchToBehaviour<RunToSafeRoomBehaviour>(interrupt, minDelay));
}

}  // namespace sorvane
