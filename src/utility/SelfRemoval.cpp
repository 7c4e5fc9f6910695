/*
 * Switches an object off after a scene load, or destroys it when a countdown runs out.
 */
#include "utility/SelfRemoval.h"

#include "engine/assets/Scenes.h"

namespace sorvane {

void SelfDeactivate::Describe(Type<SelfDeactivate>& type) {
  type.Field("bDeactivateAtStart", &SelfDeactivate::bDeactivateAtStart);
  type.Method("DeactivateMe", &SelfDeactivate::DeactivateMe);
}

void SelfDeactivate::OnCreated() {
  // Waiting for the load event lets the object be created first. The flag is read when the event
  // comes, not here.
  Scenes::OnSceneLoaded.Subscribe(this, [this](const std::string&) {
    if (bDeactivateAtStart) DeactivateMe();
  });
}

void TimedSelfDestruct::Describe(Type<TimedSelfDestruct>& type) {
  type.Field("timeUntilDestruction", &TimedSelfDestruct::TimeUntilDestruction);
}

void TimedSelfDestruct::OnUpdate() {
  // With 1 second left and frames of 0.25, the fourth update reaches 0 and destroys the object.
  TimeUntilDestruction -= Time::Delta();
  if (TimeUntilDestruction <= 0) object.Destroy();
}

}  // namespace sorvane
