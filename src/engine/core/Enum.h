// Names for enumeration values. An `enum class` whose numbers lie from 0 to 63 needs nothing but its declaration.
// Any other declares `std::span<const EnumEntry<E>> ListEnumEntries(E)` beside itself.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/TypeName.h"

namespace engine {

template <class E>
concept Enumeration = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace detail {
template <class E, int... Numbers>
constexpr auto ScanEnum(std::integer_sequence<int, Numbers...>) {
  constexpr EnumEntry<E> kAll[] = {{static_cast<E>(Numbers), ValueName<static_cast<E>(Numbers)>()}...};
  std::array<EnumEntry<E>, (0 + ... + !kAll[Numbers].name.empty())> named{};
  std::size_t count = 0;
  for (const auto& entry : kAll) {
    if (!entry.name.empty()) named[count++] = entry;
  }
  return named;
}

template <class E>
inline constexpr auto kScannedEntries = ScanEnum<E>(std::make_integer_sequence<int, 64>{});
}  // namespace detail

/// Every value with its name, in ascending order.
template <Enumeration E>
std::span<const EnumEntry<E>> EnumEntries() {
  if constexpr (requires { ListEnumEntries(E{}); }) {
    return ListEnumEntries(E{});
  } else {
    return detail::kScannedEntries<E>;
  }
}

/// The value's name, or its number if it has none.
template <Enumeration E>
std::string EnumName(E value) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(value));
}

/// The value of exactly that name.
template <Enumeration E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine

/// Enumeration values format as their names.
template <engine::Enumeration E>
struct fmt::formatter<E> : formatter<string_view> {
  auto format(E value, format_context& out) const {
    return formatter<string_view>::format(engine::EnumName(value), out);
  }
};
