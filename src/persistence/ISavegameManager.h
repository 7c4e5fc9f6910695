// What the game can ask of its savegames. An operation that fails raises an error event of SavegameManager and
// answers false or nothing, or throws SavegameManagerException if the debug switches ask for that.
#pragma once

#include "Game.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameMetadata.h"
#include "persistence/ISavegame.h"

namespace sorvane {

class ISavegameManager {
 public:
  static constexpr int NumberOfSlots = 3;
  static constexpr int kNoSlot = -1;
  static constexpr SavegameVersion RequiredSavegameVersion = SavegameVersion::Sorvane_04;

  /// `slotIndex` is kNoSlot if none was used yet.
  virtual bool LoadLastSavedSlotIndex(int& slotIndex) = 0;
  /// `version` is empty if the slot is.
  virtual bool DetectSavegame(int slotIndex, std::optional<SavegameVersion>& version) = 0;
  virtual SavegameConversionResult ConvertSavegame(int slotIndex, SavegameVersion slotSavegameVersion) = 0;
  virtual std::optional<GameMetadata> LoadSavegameMetadata(int slotIndex) = 0;
  virtual std::optional<GameSettings> LoadSavegameSettings(int slotIndex) = 0;
  /// Makes the slot's savegame the current one.
  virtual bool LoadSavegame(int slotIndex) = 0;
  virtual bool DeleteSavegame(int slotIndex) = 0;
  /// Makes a new savegame current and writes it.
  virtual bool CreateSavegame(int slotIndex, const GameSettings& gameSettings, const GameState& gameState,
                              const GameCell& gameCell) = 0;

  /// Null until one is loaded or created.
  virtual ISavegame* CurrentSavegame() const = 0;
  virtual int CurrentSlotIndex() const = 0;
  /// What the disk holds of the current savegame: where Play would take it back to, and when it was saved there. A new
  /// one whose first write failed is stored nowhere, and is played unsaved.
  virtual const DiskKnowledge::Stored& CurrentSavegameOnDisk() const = 0;
  virtual bool IsCurrentSavegameStored() const = 0;
  /// The slot menu shows the player what the slot holds now: the story there is one that this game has seen.
  virtual void SlotShown(int slotIndex) = 0;
  virtual bool WriteEverything() = 0;
  /// Writes only the metadata and the settings.
  virtual bool WriteSettings() = 0;

  // A slot's stored bytes, for the converter: no events, and errors are thrown as they come.
  virtual std::optional<std::string> LoadRawMetadata(int slotIndex) = 0;
  virtual std::optional<std::string> LoadRawSettings(int slotIndex) = 0;
  virtual std::optional<std::string> LoadRawGameState(int slotIndex) = 0;
  virtual std::optional<std::string> LoadRawCellState(int slotIndex) = 0;
  virtual void SaveRawMetadata(int slotIndex, std::string rawData) = 0;
  virtual void SaveRawSettings(int slotIndex, std::string rawData) = 0;
  virtual void SaveRawGameState(int slotIndex, std::string rawData) = 0;
  virtual void SaveRawCellState(int slotIndex, std::string rawData) = 0;
  virtual void SaveRawVersion(int slotIndex, SavegameVersion version) = 0;

 protected:
  ~ISavegameManager() = default;
};

}  // namespace sorvane
