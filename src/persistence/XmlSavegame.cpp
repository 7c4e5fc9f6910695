/*
 * Turns the four records of a savegame into XML and back, one document for each record. The
 * constructor creates the records, and reading later assigns into them instead of replacing the
 * pointers, so every SharedRecord copied from this savegame sees the values that were read. The
 * two templates of the header do the conversion and turn an XmlError into a
 * SavegameManagerException that names the part. A new record is built completely before it is
 * assigned, so a part that throws leaves its old record as it was.
 */
#include "persistence/XmlSavegame.h"

#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"

namespace sorvane {

GameSettings DeserializeSettingsPart(std::string_view bytes) {
  // The handler logs and returns instead of throwing, so one bad value does not end the reading.
  // An XmlError from the reader itself still arrives as DataCorrupt with settings.xml as its
  // detail.
  return DeserializeSavegamePart<GameSettings>(
      bytes, FilenameSettings, [](std::string_view path, std::string_view text) {
        Log::Warning("The setting {} cannot be '{}'; it is reset to its default", path, text);
      });
}

GameMetadata DeserializeMetadataPart(std::string_view bytes) {
  return DeserializeSavegamePart<GameMetadata>(
      bytes, FilenameMetadata, [](std::string_view path, std::string_view text) {
        // Lets through "created" and whatever lies below "modified/"; a bare "modified" does not
        // pass.
        if (path != "created" && !path.starts_with("modified/")) {
          // Thrown inside the try block of DeserializeSavegamePart, so the caller sees DataCorrupt
          // for metadata.xml and not an XmlError.
          throw XmlError(fmt::format("'{}' is no value of {}", text, path));
        }
        Log::Warning("The date {} of a savegame cannot be '{}'; it is unknown", path, text);
      });
}

// SharedRecord takes its argument by value, so the savegame owns copies, and playing on never
// changes the records passed in. The members are inherited, which is why they are assigned in the
// body and not in an initializer list.
XmlSavegame::XmlSavegame(SavegameVersion savegameVersion, const GameSettings& initialSettings,
                         const GameState& initialGameState, const GameCell& initialCell) {
  version = savegameVersion;
  metadata = SharedRecord(GameMetadata{});
  settings = SharedRecord(initialSettings);
  gameState = SharedRecord(initialGameState);
  gameCell = SharedRecord(initialCell);
}

std::string XmlSavegame::SerializeMetadata() const { return SerializeSavegamePart(*metadata, FilenameMetadata); }

void XmlSavegame::DeserializeMetadata(std::string_view bytes) { *metadata = DeserializeMetadataPart(bytes); }

std::string XmlSavegame::SerializeSettings() const { return SerializeSavegamePart(*settings, FilenameSettings); }

void XmlSavegame::DeserializeSettings(std::string_view bytes) { *settings = DeserializeSettingsPart(bytes); }

std::string XmlSavegame::SerializeGameState() const { return SerializeSavegamePart(*gameState, FilenameGameState); }

// Passes no handler of its own for unreadable values, unlike settings and metadata.
void XmlSavegame::DeserializeGameState(std::string_view bytes) {
  *gameState = DeserializeSavegamePart<GameState>(bytes, FilenameGameState);
}

std::string XmlSavegame::SerializeGameCell() const { return SerializeSavegamePart(*gameCell, FilenameGameCell); }

void XmlSavegame::DeserializeGameCell(std::string_view bytes) {
  *gameCell = DeserializeSavegamePart<GameCell>(bytes, FilenameGameCell);
}

}  // namespace sorvane
