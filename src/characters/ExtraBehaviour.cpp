/*
 * Starts and stops the single routine in which a derived behaviour steers its extra through the
 * controller. Floor needs an ExtraSpawner in the scene, since the result of Find is used
 * unchecked.
 */
#include "characters/ExtraBehaviour.h"

#include "characters/ExtraController.h"
#include "characters/ExtraSpawner.h"
#include "scenes/SceneHandler.h"
#include "utility/Utils.h"

namespace sorvane {

void ExtraBehaviour::OnCreated() { controller = Get<ExtraController>(); }

void ExtraBehaviour::Enable() {
  SetEnabled(true);
  // Ends an earlier run first, so that enabling twice does not leave two routines steering one
  // extra.
  routine.Stop();
  routine = StartRoutine(RunBehaviour());
}

void ExtraBehaviour::Disable() {
  StopAllRoutines();
  controller->Stop();
  SetEnabled(false);
}

const LevelSpecs& ExtraBehaviour::Floor() const {
  return Find<ExtraSpawner>()->GetLevelSpecs(SceneHandler::Instance()->CurrentTimeOfDay(),
                                             controller->extra->currentLevel);
}

void ExtraBehaviour::MaybeTurnAround() {
  if (Utils::Random::Bool()) controller->TurnAround();
}

}  // namespace sorvane
