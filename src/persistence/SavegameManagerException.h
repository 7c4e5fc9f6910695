// Why a savegame operation failed, what was being done, and to which slot.
#pragma once

#include "Game.h"

namespace sorvane {

enum class SavegameAction {
  LoadLastSlotIndex,
  WriteLastSlotIndex,
  DetectSavegame,
  LoadSettings,
  LoadMetadata,
  LoadSavegame,
  CreateSavegame,
  DeleteSavegame,
  WriteSavegame,
  WriteSettings,
  ApplySettings,
};

class SavegameManagerException : public std::runtime_error {
 public:
  enum class ErrorCode {
    UnknownError,
    AccessDenied,
    DataCorrupt,
    FileMissing,
    OutOfSpace,
    OurFault,
    UnsupportedVersion,
    InvalidVersion,
    /// Another game runs on the same data folder now.
    HeldByAnotherGame,
    /// Another game has stored a story in the slot since this one last saw it there; it is kept.
    AnotherGamesStory,
    /// The folder of the savegames is there and takes no files, as on a disk that has become read-only.
    FolderTakesNoFiles,
  };

  explicit SavegameManagerException(ErrorCode errorCode, std::string errorDetail = {}, std::string errorCause = {})
      : runtime_error(fmt::format("An exception occurred in the savegame manager; error code is {}", errorCode)),
        code(errorCode),
        detail(std::move(errorDetail)),
        cause(std::move(errorCause)) {}

  int slotIndex = -1;
  SavegameAction action{};
  ErrorCode code;
  std::string detail;
  /// The message of the error behind this one.
  std::string cause;
};

}  // namespace sorvane
