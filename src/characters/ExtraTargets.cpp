/*
 * Sorts the knots of a spline by floor once, on creation, reading the floor from each knot's name;
 * later lookups use that map, so renaming a knot has no effect on them.
 */
#include "characters/ExtraTargets.h"

namespace sorvane {

std::optional<int> ExtraTargets::ParseLevel(std::string_view name) {
  // Without a space, find returns npos and the whole name is taken. "L3 door" gives "L3" and so 3.
  const std::string_view firstWord = name.substr(0, name.find(' '));
  return firstWord.starts_with('L') ? ParseNumber<int>(firstWord.substr(1)) : std::nullopt;
}

void ExtraTargets::OnCreated() {
  Spline::OnCreated();
  for (const auto& knot : knots) {
    if (const auto level = ParseLevel(knot->Name())) targetsPerLevel[*level].push_back(knot);
  }
}

std::vector<Ref<Object>> ExtraTargets::GetTargetsForLevel(int level) const {
  const auto found = targetsPerLevel.find(level);
  return found == targetsPerLevel.end() ? std::vector<Ref<Object>>{} : found->second;
}

std::vector<Vec2> ExtraTargets::GetTargetPositionsForLevel(int level) const {
  std::vector<Vec2> positions;
  for (const auto& knot : GetTargetsForLevel(level)) positions.push_back(knot->Position());
  return positions;
}

}  // namespace sorvane
