// One loaded savegame: its format version and its four records.
#pragma once

#include "Game.h"
#include "persistence/SharedRecord.h"

namespace sorvane {

struct GameCell;
struct GameMetadata;
struct GameSettings;
struct GameState;

/// Stored by name.
enum class SavegameVersion {
  Sorvane_pre_01,
  Sorvane_pre_02,
  Sorvane_pre_03,
  Sorvane_pre_04,
  Sorvane_pre_05,
  Sorvane_01,
  Sorvane_02,
  Sorvane_03,
  Sorvane_04,
};

enum class SavegameConversionResult { Compatible, Deleted, Incompatible };

class ISavegame {
 public:
  virtual ~ISavegame() = default;

  virtual std::string SerializeMetadata() const = 0;
  virtual std::string SerializeSettings() const = 0;
  virtual std::string SerializeGameState() const = 0;
  virtual std::string SerializeGameCell() const = 0;

  SavegameVersion version{};
  /// Loading could not read the settings part and left `settings` as a new record has them, for the settings manager
  /// to give them its defaults. Loading writes nothing: the defaults are stored when the main menu opens, as it stores
  /// the settings every time.
  bool settingsUnreadable = false;
  SharedRecord<GameMetadata> metadata;
  SharedRecord<GameSettings> settings;
  SharedRecord<GameState> gameState;
  SharedRecord<GameCell> gameCell;
};

}  // namespace sorvane
