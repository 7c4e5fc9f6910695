/*
 * Destroys dust by its age and keeps the step count in the current GameCell, so StepsCounter
 * itself holds no state.
 */
#include "characters/Footsteps.h"

#include "persistence/GameCell.h"

namespace sorvane {

void FootStepDust::OnUpdate() {
  constexpr float kLifetime = 0.2f;
  if (Time::Now() > fCreationTime + kLifetime) object.Destroy();
}

int StepsCounter::getSteps() { return GameCell::Current() ? GameCell::Current()->numberOfFootsteps : 0; }

void StepsCounter::setSteps(int currentSteps) {
  if (GameCell::Current()) GameCell::Current()->numberOfFootsteps = currentSteps;
}

}  // namespace sorvane
