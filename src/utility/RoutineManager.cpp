/*
 * Keeps a map from string keys to the handles of running routines. Starting stops and replaces the
 * holder of the key, and each update drops the entries whose routine has ended by itself.
 */
#include "utility/RoutineManager.h"

namespace sorvane {

void RoutineManager::StartManagedRoutine(std::string_view id, Routine routine) {
  StopManagedRoutine(id);
  const RoutineHandle handle = StartRoutine(std::move(routine));
  managedRoutines[std::string(id)] = handle;
}

void RoutineManager::StopManagedRoutine(std::string_view id) {
  const auto found = managedRoutines.find(id);
  if (found == managedRoutines.end()) return;
  found->second.Stop();
  managedRoutines.erase(found);
}

void RoutineManager::StopManagedRoutines() {
  // The map is emptied before the first handle is stopped, so whatever a stop sets off can't
  // disturb this loop.
  for (const auto& [id, handle] : std::exchange(managedRoutines, {})) handle.Stop();
}

void RoutineManager::OnUpdate() {
  std::erase_if(managedRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
}

}  // namespace sorvane
