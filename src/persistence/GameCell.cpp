/*
 * Maps the communicator's state to the fields of its XML, seeds it for the main character and
 * clears it of entries that the game's content does not know. Sanitize hands each list to
 * KeepKnown with the CellData check that fits it.
 */
#include "persistence/GameCell.h"

#include "persistence/CellData.h"
#include "persistence/SavegameManager.h"

namespace sorvane {
namespace {

// Drops entries with unknown ids first, so that Sanitize runs only on those that remain. Entry
// types without a Sanitize method are merely filtered.
template <class Entry>
void KeepKnown(std::vector<Entry>& entries, bool (*isKnown)(std::string_view id)) {
  std::erase_if(entries, [&](const Entry& entry) { return !isKnown(entry.id); });
  if constexpr (requires { &Entry::Sanitize; }) std::ranges::for_each(entries, &Entry::Sanitize);
}

}  // namespace

SharedRecord<GameCell> GameCell::Current() { return SavegameManager::CurrentRecord(&ISavegame::gameCell); }

// The strings are the names in the stored XML and do not depend on the members' names. Changing
// one cuts the field off from savegames written before.
void GameCell::Describe(Type<GameCell>& type) {
  type.XmlRoot("cell");
  type.Field("strRefCurrentObjective", &GameCell::strRefCurrentObjective);
  type.Field("currentObjectives", &GameCell::currentObjectives);
  type.Field("numberOfAvailableCigarettes", &GameCell::numberOfAvailableCigarettes);
  type.Field("numberOfSmokedCigarettes", &GameCell::numberOfSmokedCigarettes);
  type.Field("heartRate", &GameCell::heartRate);
  type.Field("numberOfFootsteps", &GameCell::numberOfFootsteps);
  type.Field("Cases", &GameCell::Cases);
  type.Field("Clues", &GameCell::Clues);
  type.Field("Emails", &GameCell::Emails);
  type.Field("News", &GameCell::News);
  type.Field("DialogLogs", &GameCell::DialogLogs);
  type.Field("Glossary", &GameCell::Glossary);
}

void GameCell::InitializeForDize(GameCell& cell) {
  // The new value is complete before it is assigned, so the objectives survive the move out of the
  // same cell. Fields not named here return to their defaults, which is why mails and terms are
  // set afterwards.
  cell = {.currentObjectives = std::move(cell.currentObjectives), .numberOfAvailableCigarettes = 1, .heartRate = 80};
  for (const char* id : {"meeting-tomorrow", "drovian-classmates"}) cell.Emails.SetEmailState(id, ArticleState::Read);
  const auto unlock = [&](std::string_view category, std::initializer_list<std::string_view> terms) {
    for (const std::string_view term : terms) cell.Glossary.SetTermUnlocked(category, term, true);
  };
  unlock("solar-system", {"ghara", "drovia", "millon", "femus", "new-joran", "the-six"});
  unlock("factions", {"saviants", "cdi"});
  unlock("people", {"catherine", "laura"});
}

// Of the clues only the locations are filtered, and the dialog logs are left as they are.
void GameCell::Sanitize() {
  KeepKnown(News.list, CellData::HasNews);
  KeepKnown(Emails.list, CellData::HasEmail);
  KeepKnown(Cases.list, CellData::HasCase);
  KeepKnown(Clues.locations, CellData::HasLocation);
  KeepKnown(Glossary.categories, CellData::HasGlossaryCategory);
}

}  // namespace sorvane
