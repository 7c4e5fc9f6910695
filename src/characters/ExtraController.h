// Runs one behaviour at a time on an extra.
#pragma once

#include "characters/CharacterController.h"
#include "characters/Extra.h"

namespace sorvane {

class ExtraBehaviour;

class ExtraController : public CharacterController {
 public:
  // Each waits `minDelay` seconds and, unless it may interrupt, for the current behaviour's end. The handle finishes
  // once the new behaviour has begun.
  AwaitableRoutine EnterStationaryBehaviour(bool sitting, bool interrupt, float minDelay);
  AwaitableRoutine EnterStrollBehaviour(bool interrupt, float minDelay);
  AwaitableRoutine EnterDumbSameLevelPanicBehaviour(bool interrupt, float minDelay);
  AwaitableRoutine EnterFlightBehaviour(bool fleeToTheLeft, bool interrupt, float minDelay);
  AwaitableRoutine EnterRunToSafeRoomBehaviour(bool interrupt, float minDelay);

  Ref<Extra> extra;

 private:
  void OnCreated() override { extra = Get<Extra>(); }
  void OnStarted() override { StartRoutine(AdoptOwnBehaviour()); }
  Routine AdoptOwnBehaviour();

  /// The object keeps one component of each kind, which `prepare` sees before it begins.
  template <class T>
  Routine SwitchToBehaviour(bool interrupt, float minDelay, std::function<void(T&)> prepare = {});

  Ref<ExtraBehaviour> currentBehaviour;
};

}  // namespace sorvane
