// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "persistence/CellData.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/DirectorySavegameManager.h"
#include "persistence/PrintSavegameErrorsToLog.h"
#include "persistence/SettingsManager.h"

namespace sorvane {

void RegisterPersistenceTypes(TypeRegistry& types) {
  types.Add<CellData>();
  types.Add<ConsoleSupport>();
  types.Add<DirectorySavegameManager>();
  types.Add<PrintSavegameErrorsToLog>();
  types.Add<SettingsManager>();
}

}  // namespace sorvane
