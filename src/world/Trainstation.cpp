/*
 * Turns a press at the station into boarding the train that registered itself here when it was
 * created.
 */
#include "world/Trainstation.h"

#include "world/Train.h"

namespace sorvane {

void Trainstation::Describe(Type<Trainstation>& type) {
  type.Field("stationDoorsLeft", &Trainstation::stationDoorsLeft);
  type.Field("stationDoorsRight", &Trainstation::stationDoorsRight);
}

void Trainstation::ActivateInteractable() { StartRoutine(train->EnterTrain()); }

}  // namespace sorvane
