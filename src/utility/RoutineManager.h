// Runs routines under string keys, so that a new one replaces the old one of the same key.
#pragma once

#include "Game.h"

namespace sorvane {

class RoutineManager : public Component {
 public:
  void StartManagedRoutine(std::string_view id, Routine routine);
  void StopManagedRoutine(std::string_view id);
  void StopManagedRoutines();

 private:
  void OnUpdate() override;

  std::map<std::string, RoutineHandle, std::less<>> managedRoutines;
};

}  // namespace sorvane
