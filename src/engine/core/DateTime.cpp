/*
 * Converts between the wall clock, its XML text and a count of ticks. Local time and UTC offset
 * are kept side by side, so text keeps the offset it was written with, and only subtraction brings
 * two values to UTC.
 */
#include "engine/core/DateTime.h"

#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

using namespace std::chrono;

// One tick is a ten-millionth of a second, hence seven digits.
constexpr int kFractionDigits = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text begins like the shape, in which a 0 stands for any digit.
bool BeginsLike(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text.substr(0, shape.size()), shape,
                            [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

int NumberAt(std::string_view text, std::size_t first, std::size_t digits) {
  // The optional is read unchecked, so callers must first have matched the text against a shape
  // with digits at this place.
  return *ParseNumber<int>(text.substr(first, digits));
}

}  // namespace

DateTime DateTime::Now() {
  const auto now = Time::WallClock();
  const std::time_t stamp = system_clock::to_time_t(now);
  std::tm calendar{};
  localtime_r(&stamp, &calendar);
  const auto offset = duration_cast<minutes>(seconds(calendar.tm_gmtoff));
  // The same whole minutes are added and stored, so subtracting the offset gives back UTC.
  return {local_time<Ticks>(duration_cast<Ticks>(now.time_since_epoch()) + offset), offset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (!BeginsLike(text, kShape)) return std::nullopt;
  const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
  // The shape admits any digits; this turns away dates such as 2026-02-30 and times such as
  // 24:00:00.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  DateTime parsed{local_days(date) + hours(hour) + minutes(minute) + seconds(second)};
  text.remove_prefix(kShape.size());
  if (BeginsLike(text, ".0")) {
    text.remove_prefix(1);
    // The first digit is worth 1,000,000 ticks, so ".25" adds 2,000,000 and 500,000. After the
    // seventh digit place is 0, and further digits are consumed without effect.
    for (Ticks place = milliseconds(100); !text.empty() && IsDigit(text[0]); place /= 10, text.remove_prefix(1)) {
      parsed.local += place * (text[0] - '0');
    }
  }

  if (text == "Z") {
    parsed.utcOffset = minutes(0);
  } else if (text.size() == 6 && (BeginsLike(text, "+00:00") || BeginsLike(text, "-00:00"))) {
    const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
    if (offset >= days(1)) return std::nullopt;
    parsed.utcOffset = text[0] == '-' ? -offset : offset;
  } else if (!text.empty()) {
    return std::nullopt;
  }
  return parsed;
}

std::string DateTime::ToXmlText() const {
  // Rounds down rather than towards zero, as ticks before 1970 are negative: one second before
  // 1970 has to give the previous day at 23:59:59.
  const auto midnight = floor<days>(local);
  const year_month_day date(midnight);
  const hh_mm_ss time(local - midnight);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                  time.hours().count(), time.minutes().count(), time.seconds().count());
  if (const auto fraction = time.subseconds().count()) {
    // Padded to full width before the zeros at the end go: 2,500,000 ticks become ".2500000", then
    // ".25". The fraction is not 0 here, so a digit always remains after the point.
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (utcOffset) {
    // The sign is written separately, because -30 minutes have 0 whole hours and would lose it
    // there.
    const auto total = std::abs(utcOffset->count());
    text += fmt::format("{}{:02}:{:02}", utcOffset->count() < 0 ? '-' : '+', total / 60, total % 60);
  }
  return text;
}

DateTime::Ticks DateTime::operator-(const DateTime& earlier) const {
  // 20:15 at +01:00 minus 19:15 at +00:00 is 0, although == tells the two apart, since it compares
  // the fields.
  return (local - utcOffset.value_or(minutes(0))) - (earlier.local - earlier.utcOffset.value_or(minutes(0)));
}

ValueType ValueTraits<DateTime>::Make() {
  return ScalarType<DateTime, DateTime::Parse, [](const DateTime& date) { return date.ToXmlText(); }>("date and time");
}

}  // namespace engine
