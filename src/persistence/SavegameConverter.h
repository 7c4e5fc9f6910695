// Brings a slot of an older savegame version up to a newer one, by a chain of steps that edit its XML.
#pragma once

#include <array>
#include <pugixml.hpp>

#include "Game.h"
#include "persistence/ISavegameManager.h"

namespace sorvane {

/// The working copy of one slot.
struct SavegameConversionHelper {
  /// Nothing if a part is missing or is no XML.
  static std::optional<SavegameConversionHelper> Create(ISavegameManager& manager, int slotIndex,
                                                        SavegameVersion originalVersion, SavegameVersion targetVersion);
  void WriteSavegame(ISavegameManager& manager) const;

  int slotIndex = 0;
  SavegameVersion originalVersion{};
  SavegameVersion targetVersion{};
  pugi::xml_document gameMetadata, gameSettings, gameState, gameCell;
};

/// Answers false if the savegame cannot be converted.
using ConversionMethod = bool (*)(SavegameConversionHelper& savegame);

struct SavegameVersionEdge {
  SavegameVersion source;
  SavegameVersion target;
  ConversionMethod conversionMethod;
};

class SavegameConverter {
 public:
  /// The game defines no step, so every older version is incompatible. A new version adds its step to the default.
  explicit SavegameConverter(std::vector<SavegameVersionEdge> graph = {}) : graph_(std::move(graph)) {}

  /// Writes the slot only if every step succeeds.
  bool TryConvert(ISavegameManager& manager, int slotIndex, SavegameVersion from, SavegameVersion to) const;
  /// The shortest chain, in the order to run it; empty if there is none.
  std::vector<ConversionMethod> FindConversionChain(SavegameVersion from, SavegameVersion to) const;

 private:
  std::vector<SavegameVersionEdge> graph_;
};

}  // namespace sorvane
