/*
 * Logs a failed read or write of a slot as one multi-line entry. It only listens: SavegameManager
 * raises these events after it has undone a failed write and set the action on the exception, so
 * Report finds it filled in.
 */
#include "persistence/PrintSavegameErrorsToLog.h"

#include "persistence/SavegameManager.h"

namespace sorvane {
namespace {

std::string Report(const SavegameManagerException& error) {
  return fmt::format("Message: {}\nAction: {}\nCode: {}\nDetail: {}\nCause: {}", error.what(), error.action, error.code,
                     error.detail, error.cause);
}

}  // namespace

void PrintSavegameErrorsToLog::OnCreated() {
  SavegameManager::OnReadError.Subscribe(this, [](int slotIndex, const SavegameManagerException& error) {
    Log::Info("Error on reading from savegame slot {0}:\n{1}", slotIndex, Report(error));
  });
  SavegameManager::OnWriteError.Subscribe(this, [](int slotIndex, const SavegameManagerException& error) {
    Log::Info("Error on writing to savegame slot {0}:\n{1}", slotIndex, Report(error));
  });
}

}  // namespace sorvane
