// A savegame whose four records are stored as XML documents.
#pragma once

#include "Game.h"
#include "engine/core/Xml.h"
#include "persistence/GameSettings.h"
#include "persistence/ISavegame.h"
#include "persistence/SavegameManagerException.h"

namespace sorvane {

inline constexpr std::string_view FilenameMetadata = "metadata.xml";
inline constexpr std::string_view FilenameSettings = "settings.xml";
inline constexpr std::string_view FilenameGameState = "gamestate.xml";
inline constexpr std::string_view FilenameGameCell = "cell.xml";

/// Both throw SavegameManagerException, with the part's name as its detail.
template <class T>
std::string SerializeSavegamePart(const T& record, std::string_view partFilename) {
  try {
    return SerializeToXml(record);
  } catch (const XmlError& error) {
    throw SavegameManagerException(SavegameManagerException::ErrorCode::UnknownError, std::string(partFilename),
                                   error.what());
  }
}

template <class T>
T DeserializeSavegamePart(std::string_view bytes, std::string_view partFilename,
                          const OnUnreadableValue& onUnreadable = {}) {
  try {
    return DeserializeFromXml<T>(bytes, onUnreadable);
  } catch (const XmlError& error) {
    throw SavegameManagerException(SavegameManagerException::ErrorCode::DataCorrupt, std::string(partFilename),
                                   error.what());
  }
}

/// A date that cannot be read is left unknown, the default: the slot plays all the same. Any other value that cannot be
/// read makes the part unreadable.
GameMetadata DeserializeMetadataPart(std::string_view bytes);

/// A setting that cannot be read takes its default, which the log tells: it is no reason to keep the player from a
/// story that is whole.
GameSettings DeserializeSettingsPart(std::string_view bytes);

class XmlSavegame final : public ISavegame {
 public:
  XmlSavegame(SavegameVersion savegameVersion, const GameSettings& initialSettings, const GameState& initialGameState,
              const GameCell& initialCell);

  std::string SerializeMetadata() const override;
  std::string SerializeSettings() const override;
  std::string SerializeGameState() const override;
  std::string SerializeGameCell() const override;

  void DeserializeMetadata(std::string_view bytes);
  void DeserializeSettings(std::string_view bytes);
  void DeserializeGameState(std::string_view bytes);
  void DeserializeGameCell(std::string_view bytes);
};

}  // namespace sorvane
