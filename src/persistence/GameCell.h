// The saved state of the communicator ("the cell") and of the player character's counters.
#pragma once

#include "Game.h"
#include "persistence/CellStores.h"
#include "persistence/SharedRecord.h"

namespace sorvane {

struct GameCell {
  /// Objectives are string ids.
  std::string strRefCurrentObjective;
  std::vector<std::string> currentObjectives;
  int numberOfAvailableCigarettes = 0;
  int numberOfSmokedCigarettes = 0;
  int heartRate = 0;
  int numberOfFootsteps = 0;
  GcCases Cases;
  GcClues Clues;
  GcEmails Emails;
  GcNews News;
  GcDialogLogs DialogLogs;
  GcGlossary Glossary;

  /// Empty while no savegame is current.
  static SharedRecord<GameCell> Current();
  static void Describe(Type<GameCell>& type);

  static GameCell CreateAndInitializeCellForDora() { return {}; }
  /// Discards what the prologue left, but for the open objectives, and seeds the main character's communicator.
  static void InitializeForDize(GameCell& cell);
  /// Drops or repairs the entries that the communicator's content no longer has.
  void Sanitize();
};

}  // namespace sorvane
