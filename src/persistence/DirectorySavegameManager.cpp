/*
 * Saves and loads the slots of the game as entries of the storage container that ConsoleSupport
 * keeps. Writes go through WriteEntry, which turns a refused write into an exception, and Commit
 * bundles several of them into one rewrite of the file. Loads fetch the bytes of a part and have
 * XmlSavegame or the Deserialize functions parse them, while the raw methods hand the bytes over
 * unparsed. The version entry alone decides whether a slot counts as occupied, so detecting and
 * deleting a savegame touch nothing else.
 */
#include "persistence/DirectorySavegameManager.h"

#include <random>

#include "persistence/ConsoleSupport.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/XmlSavegame.h"

namespace sorvane {
namespace {

using ErrorCode = SavegameManagerException::ErrorCode;

// Slot 2 and "version.txt" give the key "2_version.txt".
std::string KeyOf(int slotIndex, std::string_view filename) {
  return DirectorySavegameManager::GetSlotDirectory(slotIndex).append(filename);
}

// Callers look at no result, so a write that answers false has to throw here or it would go
// unnoticed. A value of std::nullopt removes the entry.
void WriteEntry(const auto& value, std::string_view key) {
  if (!ConsoleSupport::Instance()->WriteSlotData(value, key)) {
    throw SavegameManagerException(ErrorCode::UnknownError, std::string(key));
  }
}

// Nothing means that there is no such entry. An entry that exists without data makes LoadSlotData
// throw instead.
std::optional<std::string> ReadSavegamePart(int slotIndex, std::string_view partFilename) {
  auto part = ConsoleSupport::Instance()->LoadSlotData<RawBytes>(KeyOf(slotIndex, partFilename));
  return part ? std::optional(std::move(part->bytes)) : std::nullopt;
}

// For parts without which a savegame cannot be used: a missing entry becomes an exception that
// names its key.
std::string RequirePart(int slotIndex, std::string_view partFilename) {
  auto bytes = ReadSavegamePart(slotIndex, partFilename);
  if (!bytes) throw std::runtime_error(fmt::format("The entry '{}' is missing", KeyOf(slotIndex, partFilename)));
  return std::move(*bytes);
}

/// Settings are no reason to keep the player from a story that is whole: if they cannot be read, the savegame is
/// told so and keeps the record it was made with.
void DeserializeSettingsOfWholeSavegame(XmlSavegame& savegame, int slotIndex) {
  const auto bytes = ReadSavegamePart(slotIndex, FilenameSettings);
  try {
    // Returning here skips the flag at the end, which is set both for missing and for corrupt
    // settings.
    if (bytes) return savegame.DeserializeSettings(*bytes);
    Log::Warning("The settings of slot {} are missing; they are reset to their defaults", slotIndex);
  } catch (const SavegameManagerException& error) {
    // Only corrupt settings are tolerated; an error with another code still stops the load.
    if (error.code != ErrorCode::DataCorrupt) throw;
    Log::Warning("The settings of slot {} cannot be read ({}); they are reset to their defaults", slotIndex,
                 error.cause);
  }
  savegame.settingsUnreadable = true;
}

// RawBytes keeps the XML in the container as it is. A plain string would be encoded as a stream of
// its own, which ReadSavegamePart does not decode.
void WriteSavegamePart(std::string bytes, int slotIndex, std::string_view partFilename) {
  WriteEntry(RawBytes{std::move(bytes)}, KeyOf(slotIndex, partFilename));
}

// Sorts a system error into the reasons a player can be told. A read-only file system, for
// example, gives AccessDenied, which Commit may narrow down to FolderTakesNoFiles.
ErrorCode CodeOf(std::error_code error) {
  using enum std::errc;
  // EDQUOT, an exhausted disk quota, has no name in std::errc, so its number is compared.
  if (error == no_space_on_device || error == file_too_large || error.value() == EDQUOT) return ErrorCode::OutOfSpace;
  if (error == device_or_resource_busy) return ErrorCode::HeldByAnotherGame;
  // The system keeps the game from the file: its name is too long for it, too.
  for (const auto refusal : {permission_denied, operation_not_permitted, read_only_file_system, file_exists,
                             not_a_directory, is_a_directory, filename_too_long}) {
    if (error == refusal) return ErrorCode::AccessDenied;
  }
  if (error == invalid_argument || error == not_supported) return ErrorCode::OurFault;
  return ErrorCode::UnknownError;
}

}  // namespace

// Translates only std::system_error, the way ConsoleSupport reports trouble with the file. Other
// exceptions thrown by `writes`, such as those of WriteEntry, reach the caller unchanged.
void DirectorySavegameManager::Commit(const std::function<void()>& writes) {
  try {
    ConsoleSupport::Instance()->Commit(writes);
  } catch (const std::system_error& error) {
    ErrorCode code = CodeOf(error.code());
    // Refused where the folder is there, and the file is no folder: it is the folder that takes no files.
    if (code == ErrorCode::AccessDenied && ConsoleSupport::Instance()->FolderTakesNoFiles()) {
      code = ErrorCode::FolderTakesNoFiles;
    }
    throw SavegameManagerException(code, std::string(ConsoleSupport::saveFileName), error.what());
  }
}

// Nothing means an empty slot. A version name that the enum does not know throws, so that a slot
// with an unrecognised savegame is not taken for an empty one.
std::optional<SavegameVersion> DirectorySavegameManager::DetectSavegame0(int slotIndex) {
  const auto name = ConsoleSupport::Instance()->LoadSlotData<std::string>(KeyOf(slotIndex, FilenameVersion));
  if (!name) return std::nullopt;
  if (const auto version = EnumFromName<SavegameVersion>(*name)) return version;
  throw std::runtime_error(fmt::format("'{}' is no savegame version", *name));
}

// Stores the name of the version as a string, the form DetectSavegame0 reads back. From then on
// the slot counts as occupied.
void DirectorySavegameManager::WriteSavegameVersion0(int slotIndex, SavegameVersion version) {
  WriteEntry(EnumName(version), KeyOf(slotIndex, FilenameVersion));
}

// Answers kNoSlot where no slot has been recorded yet. The key has no slot prefix, as the entry
// belongs to the container as a whole.
int DirectorySavegameManager::LoadLastSavedSlotIndex0() {
  return ConsoleSupport::Instance()->LoadSlotData<int>(FilenameLastUsedSlotIndex).value_or(kNoSlot);
}

void DirectorySavegameManager::WriteLastSavedSlotIndex0(int slotIndex) {
  WriteEntry(slotIndex, FilenameLastUsedSlotIndex);
}

// The game state and the cell are parsed only for the exception they throw when damaged; their
// results are dropped.
GameMetadata DirectorySavegameManager::LoadMetadata0(int slotIndex) {
  GameMetadata metadata = DeserializeMetadataPart(RequirePart(slotIndex, FilenameMetadata));
  // A story that cannot be read is no savegame to offer, whatever its metadata say; its settings are.
  DeserializeSavegamePart<GameState>(RequirePart(slotIndex, FilenameGameState), FilenameGameState);
  DeserializeSavegamePart<GameCell>(RequirePart(slotIndex, FilenameGameCell), FilenameGameCell);
  return metadata;
}

// Stricter than loading a whole savegame: missing or corrupt settings throw here instead of
// falling back to defaults.
GameSettings DirectorySavegameManager::LoadSettings0(int slotIndex) {
  return DeserializeSettingsPart(RequirePart(slotIndex, FilenameSettings));
}

std::unique_ptr<ISavegame> DirectorySavegameManager::LoadSavegame0(int slotIndex) {
  const auto version = DetectSavegame0(slotIndex);
  if (!version) throw std::runtime_error(fmt::format("Slot {} holds no savegame", slotIndex));
  // The empty records are filled by the calls below. The default GameSettings stay in place where
  // the stored ones cannot be read.
  auto savegame = std::make_unique<XmlSavegame>(*version, GameSettings{}, GameState{}, GameCell{});
  savegame->DeserializeMetadata(RequirePart(slotIndex, FilenameMetadata));
  DeserializeSettingsOfWholeSavegame(*savegame, slotIndex);
  savegame->DeserializeGameState(RequirePart(slotIndex, FilenameGameState));
  savegame->DeserializeGameCell(RequirePart(slotIndex, FilenameGameCell));
  return savegame;
}

// Removes the version entry only. The XML parts stay in the container until WriteEverything0
// replaces all four at the next full save to the slot.
void DirectorySavegameManager::DeleteSavegame0(int slotIndex) {
  WriteEntry(std::nullopt, KeyOf(slotIndex, FilenameVersion));
}

// Builds the savegame in memory and writes nothing.
std::unique_ptr<ISavegame> DirectorySavegameManager::CreateSavegame0(const GameSettings& gameSettings,
                                                                     const GameState& gameState,
                                                                     const GameCell& gameCell) {
  auto savegame = std::make_unique<XmlSavegame>(RequiredSavegameVersion, gameSettings, gameState, gameCell);
  const DateTime now = DateTime::Now();
  // Two random numbers of eight hex digits each, padded with zeros, form the story id: 0x1f and
  // 0xabcdef01 give "0000001fabcdef01". Together with the creation date it tells this story from
  // one created at the same moment.
  std::random_device random;
  *savegame->metadata = {
      .created = now, .story = fmt::format("{:08x}{:08x}", random(), random()), .modified = {now, now}};
  return savegame;
}

void DirectorySavegameManager::WriteEverything0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) {
  // Has to come before WriteSettings0, which serializes the metadata; set later, the new date
  // would be missing from the stored entry.
  savegame.metadata->modified.game = timestamp;
  WriteSettings0(savegame, slotIndex, timestamp);
  WriteSavegamePart(savegame.SerializeGameState(), slotIndex, FilenameGameState);
  WriteSavegamePart(savegame.SerializeGameCell(), slotIndex, FilenameGameCell);
}

// Writes the version, the metadata and the settings, and leaves modified.game alone. DiskKnowledge
// relies on that date to tell a mere change of settings from another save of the story.
void DirectorySavegameManager::WriteSettings0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) {
  savegame.metadata->modified.settings = timestamp;
  savegame.metadata->locale = savegame.settings->locale;
  WriteSavegameVersion0(slotIndex, savegame.version);
  WriteSavegamePart(savegame.SerializeMetadata(), slotIndex, FilenameMetadata);
  WriteSavegamePart(savegame.SerializeSettings(), slotIndex, FilenameSettings);
}

void DirectorySavegameManager::SaveRawVersion(int slotIndex, SavegameVersion version) {
  WriteSavegameVersion0(slotIndex, version);
}

// The raw loads need no version entry, so they also return the parts that a deleted savegame has
// left behind.
std::optional<std::string> DirectorySavegameManager::LoadRawMetadata(int slotIndex) {
  return ReadSavegamePart(slotIndex, FilenameMetadata);
}

// The raw saves check nothing: the bytes are stored even if they are no valid XML, and the slot's
// version entry stays as it was.
void DirectorySavegameManager::SaveRawMetadata(int slotIndex, std::string rawData) {
  WriteSavegamePart(std::move(rawData), slotIndex, FilenameMetadata);
}

std::optional<std::string> DirectorySavegameManager::LoadRawSettings(int slotIndex) {
  return ReadSavegamePart(slotIndex, FilenameSettings);
}

void DirectorySavegameManager::SaveRawSettings(int slotIndex, std::string rawData) {
  WriteSavegamePart(std::move(rawData), slotIndex, FilenameSettings);
}

std::optional<std::string> DirectorySavegameManager::LoadRawGameState(int slotIndex) {
  return ReadSavegamePart(slotIndex, FilenameGameState);
}

void DirectorySavegameManager::SaveRawGameState(int slotIndex, std::string rawData) {
  WriteSavegamePart(std::move(rawData), slotIndex, FilenameGameState);
}

std::optional<std::string> DirectorySavegameManager::LoadRawCellState(int slotIndex) {
  return ReadSavegamePart(slotIndex, FilenameGameCell);
}

void DirectorySavegameManager::SaveRawCellState(int slotIndex, std::string rawData) {
  WriteSavegamePart(std::move(rawData), slotIndex, FilenameGameCell);
}

}  // namespace sorvane
