/*
 * Converts a slot in memory and writes it back only at the end. TryConvert looks for a chain of
 * steps, parses the slot's four XML parts into one working copy, runs the steps on it in order
 * and, if none fails, prints the parts back through the manager. Until then the manager is only
 * read, so a failure on the way changes nothing in the slot.
 */
#include "persistence/SavegameConverter.h"

#include <ranges>
#include <sstream>

namespace sorvane {
namespace {

bool Parse(const std::optional<std::string>& bytes, pugi::xml_document& document) {
  if (!bytes) return false;
  const auto result = document.load_buffer(bytes->data(), bytes->size(), pugi::parse_full, pugi::encoding_utf8);
  if (!result)
    Log::Error("An exception occurred while creating an XmlDocument from raw data: {}", result.description());
  return result;
}

std::string Print(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace

std::optional<SavegameConversionHelper> SavegameConversionHelper::Create(ISavegameManager& manager, int slotIndex,
                                                                         SavegameVersion originalVersion,
                                                                         SavegameVersion targetVersion) {
  SavegameConversionHelper copy;
  copy.slotIndex = slotIndex;
  copy.originalVersion = originalVersion;
  copy.targetVersion = targetVersion;
  // The && stops at the first part that is absent or does not parse, so the later ones are not
  // even loaded.
  const bool complete = Parse(manager.LoadRawMetadata(slotIndex), copy.gameMetadata) &&
                        Parse(manager.LoadRawSettings(slotIndex), copy.gameSettings) &&
                        Parse(manager.LoadRawGameState(slotIndex), copy.gameState) &&
                        Parse(manager.LoadRawCellState(slotIndex), copy.gameCell);
  if (!complete) return std::nullopt;
  return copy;
}

void SavegameConversionHelper::WriteSavegame(ISavegameManager& manager) const {
  manager.SaveRawMetadata(slotIndex, Print(gameMetadata));
  manager.SaveRawSettings(slotIndex, Print(gameSettings));
  manager.SaveRawGameState(slotIndex, Print(gameState));
  manager.SaveRawCellState(slotIndex, Print(gameCell));
  manager.SaveRawVersion(slotIndex, targetVersion);
}

bool SavegameConverter::TryConvert(ISavegameManager& manager, int slotIndex, SavegameVersion from,
                                   SavegameVersion to) const {
  const std::vector<ConversionMethod> chain = FindConversionChain(from, to);
  if (chain.empty()) return false;
  auto copy = SavegameConversionHelper::Create(manager, slotIndex, from, to);
  if (!copy || !std::ranges::all_of(chain, [&](ConversionMethod step) { return step(*copy); })) return false;
  copy->WriteSavegame(manager);
  return true;
}

std::vector<ConversionMethod> SavegameConverter::FindConversionChain(SavegameVersion from, SavegameVersion to) const {
  // Breadth-first search: a version gets its chain when it is first reached, which makes it a
  // shortest one, and the contains check also ends loops in the graph. With steps A to B, B to C
  // and A to C, going from A to C gives the single step A to C.
  std::map<SavegameVersion, std::vector<ConversionMethod>> chains{{from, {}}};
  for (std::deque open{from}; !open.empty(); open.pop_front()) {
    // Backwards, so that a later step between the same two versions replaces an earlier one.
    for (const SavegameVersionEdge& edge : std::views::reverse(graph_)) {
      if (edge.source != open.front() || chains.contains(edge.target)) continue;
      chains[edge.target] = chains[edge.source];
      chains[edge.target].push_back(edge.conversionMethod);
      open.push_back(edge.target);
    }
  }
  // For a version that was not reached, operator[] inserts an empty chain; equal versions give an
  // empty one as well.
  return chains[to];
}

}  // namespace sorvane
