#include "persistence/PrintSavegameErrorsToLog.h"

#include "persistence/SavegameManager.h"

namespace sorvane {
namespace {

auto Printer(std::string_view doing) {
  return [doing](int slotIndex, const SavegameManagerException& error) {
    Log::Info("Error on {} savegame slot {}:\nMessage: {}\nAction: {}\nCode: {}\nDetail: {}\nCause: {}", doing,
              slotIndex, error.what(), error.action, error.code, error.detail, error.cause);
  };
}

}  // namespace

void PrintSavegameErrorsToLog::OnCreated() {
  SavegameManager::OnReadError.Subscribe(this, Printer("reading from"));
  SavegameManager::OnWriteError.Subscribe(this, Printer("writing to"));
}

}  // namespace sorvane
