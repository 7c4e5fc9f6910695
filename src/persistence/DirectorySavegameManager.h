// Keeps each slot as five entries of the storage container: its version and four XML parts. A slot holds a savegame
// exactly when its version entry exists.
#pragma once

#include "Game.h"
#include "persistence/SavegameManager.h"

namespace sorvane {

// Supplies the storage steps that SavegameManager leaves to its subclass, on top of the container
// in ConsoleSupport. It has no fields of its own, so each call works on the container as it is at
// that moment. The private overrides can be reached only through the base class, while the raw
// methods are open to callers that want the bytes of a part without parsing.
class DirectorySavegameManager final : public SavegameManager {
 public:
  // Used as a key without a slot prefix: there is one such entry for all slots.
  static constexpr std::string_view FilenameLastUsedSlotIndex = "lastgame.txt";
  static constexpr std::string_view FilenameVersion = "version.txt";

  /// What the keys of the slot's entries begin with.
  static std::string GetSlotDirectory(int slotIndex) { return fmt::format("{}_", slotIndex); }

  std::optional<std::string> LoadRawMetadata(int slotIndex) override;
  std::optional<std::string> LoadRawSettings(int slotIndex) override;
  std::optional<std::string> LoadRawGameState(int slotIndex) override;
  std::optional<std::string> LoadRawCellState(int slotIndex) override;
  void SaveRawMetadata(int slotIndex, std::string rawData) override;
  void SaveRawSettings(int slotIndex, std::string rawData) override;
  void SaveRawGameState(int slotIndex, std::string rawData) override;
  void SaveRawCellState(int slotIndex, std::string rawData) override;
  // Makes the slot count as occupied, whether or not its other parts exist.
  void SaveRawVersion(int slotIndex, SavegameVersion version) override;

 private:
  void Commit(const std::function<void()>& writes) override;
  // Nothing for an empty slot; throws if the stored version name is unknown.
  std::optional<SavegameVersion> DetectSavegame0(int slotIndex) override;
  void WriteSavegameVersion0(int slotIndex, SavegameVersion version) override;
  int LoadLastSavedSlotIndex0() override;
  void WriteLastSavedSlotIndex0(int slotIndex) override;
  GameMetadata LoadMetadata0(int slotIndex) override;
  GameSettings LoadSettings0(int slotIndex) override;
  std::unique_ptr<ISavegame> LoadSavegame0(int slotIndex) override;
  // Takes away the version entry and leaves the other parts.
  void DeleteSavegame0(int slotIndex) override;
  std::unique_ptr<ISavegame> CreateSavegame0(const GameSettings& gameSettings, const GameState& gameState,
                                             const GameCell& gameCell) override;
  void WriteEverything0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) override;
  void WriteSettings0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) override;
};

}  // namespace sorvane
