// A reading of the wall clock, as savegames store it and menus show it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/ValueType.h"

namespace engine {

struct DateTime {
  /// Tenths of a microsecond, which reach from the year 1 to the year 9999.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  /// What the clock on the wall showed. The default is the smallest date, 0001-01-01T00:00:00.
  std::chrono::local_time<Ticks> local = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
  /// How far that clock was ahead of UTC, if known.
  std::optional<std::chrono::minutes> utcOffset;

  /// The world's wall clock in the machine's time zone.
  static DateTime Now();
  /// From the XML Schema form, "2026-03-01T20:15:30.25+01:00".
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToXmlText() const;

  /// The time between two moments; an unknown offset counts as 0.
  Ticks operator-(const DateTime& earlier) const;
  bool operator==(const DateTime&) const = default;
};

template <>
struct ValueTraits<DateTime> {
  static ValueType Make();
};

}  // namespace engine
