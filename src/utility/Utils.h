// Small helpers for random choice, enumerations and collections.
#pragma once

#include "Game.h"

namespace sorvane::Utils {

namespace Random {
/// A stream apart from the engine's, seeded by the same world.
RandomSource& R();
inline bool Bool() { return R().Range(0, 2) == 1; }
}  // namespace Random

/// An empty value for an empty list. Draws a number only if there is a choice.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> OneAtRandom(const List& list) {
  const int count = static_cast<int>(std::ranges::size(list));
  if (count == 0) return {};
  return std::ranges::begin(list)[count == 1 ? 0 : Random::R().Range(0, count)];
}

namespace Enums {
/// In ascending order of their numbers.
template <Enumeration E>
std::vector<E> GetValues() {
  std::vector<E> values;
  for (const auto& entry : EnumEntries<E>()) values.push_back(entry.value);
  return values;
}

/// Accepts a value's exact name, or a number.
template <Enumeration E>
std::optional<E> TryParse(std::string_view strValue) {
  if (const auto number = ParseNumber<int>(strValue)) return static_cast<E>(*number);
  return EnumFromName<E>(strValue);
}

template <Enumeration E>
E Parse(std::string_view strValue) {
  if (const auto value = TryParse<E>(strValue)) return *value;
  throw std::invalid_argument(fmt::format("'{}' is no {}", strValue, TypeName<E>()));
}
}  // namespace Enums

/// Equal in size, and every item has a partner on the other side; order and repetition do not count.
template <class Collection, class Equal = std::equal_to<>>
bool ItemEquals(const Collection& coll1, const Collection& coll2, Equal equalityFunction = {}) {
  const auto inSecond = [&](auto& a) {
    return std::ranges::any_of(coll2, [&](auto& b) { return equalityFunction(a, b); });
  };
  const auto inFirst = [&](auto& b) {
    return std::ranges::any_of(coll1, [&](auto& a) { return equalityFunction(a, b); });
  };
  return coll1.size() == coll2.size() && std::ranges::all_of(coll1, inSecond) && std::ranges::all_of(coll2, inFirst);
}

/// How bools are written in the log.
inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace sorvane::Utils
