/*
 * Expands the placeholders of a pattern in one pass from left to right. FormatWith copies plain
 * text and hands what stands between two braces to FillPlaceholder, which picks the argument, has
 * FormatValue turn it into text and pads the result. FormatValue goes by the type held: strings
 * pass unchanged, dates go to FormatDate, and numbers go to FormatNumber as doubles. Stray braces,
 * missing arguments and unknown number forms end in a FormatError.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
// Starts with Sunday because c_encoding counts the days from Sunday as 0.
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::pair<std::string_view, std::string_view> kStandardDatePictures[] = {
    {"d", "M/d/yyyy"},         {"D", "dddd, MMMM d, yyyy"},  {"t", "h:mm tt"},           {"T", "h:mm:ss tt"},
    {"g", "M/d/yyyy h:mm tt"}, {"G", "M/d/yyyy h:mm:ss tt"}, {"", "M/d/yyyy h:mm:ss tt"}};

// `whole` is the least number of digits before the point. Decimals beyond `leastDecimals` appear
// only as far as they are not trailing zeros.
struct Digits {
  std::size_t whole = 1;
  std::size_t leastDecimals = 0;
  std::size_t mostDecimals = 0;
  bool grouped = false;
};

std::string Decimal(double number, const Digits& digits) {
  if (!std::isfinite(number)) return fmt::to_string(number);
  // People expect a half to round away from zero, and fmt rounds it to even.
  const double scale = std::pow(10.0, static_cast<double>(digits.mostDecimals));
  // 2.5 without decimals becomes 3 here. The sign is left off until the end, so that padding and
  // grouping see digits only.
  const double rounded = std::round(std::abs(number) * scale) / scale;
  const std::string plain = fmt::format("{:.{}f}", rounded, digits.mostDecimals);

  const auto parts = Split(plain, '.');
  std::string text = fmt::format("{:0>{}}", parts[0], digits.whole);
  if (digits.grouped) {
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t end = text.size(); end > 3;) text.insert(end -= 3, ",");
  }
  std::string_view decimals = parts.size() > 1 ? parts[1] : "";
  while (decimals.size() > digits.leastDecimals && decimals.ends_with('0')) decimals.remove_suffix(1);
  if (!decimals.empty()) text += fmt::format(".{}", decimals);
  // What rounds to zero loses its sign: -0.4 without decimals is 0.
  return number < 0 && rounded != 0 ? "-" + text : text;
}

std::string FormatNumber(double number, int significantDigits, std::string_view form) {
  if (form.empty() || form == "G") return fmt::format("{:.{}g}", number, significantDigits);

  if (form.find_first_not_of("0#.,") == form.npos) {
    const auto parts = Split(form, '.');
    const std::string_view decimals = parts.size() > 1 ? parts[1] : "";
    const auto zeros = [](std::string_view text) -> std::size_t { return std::ranges::count(text, '0'); };
    // "0.0#" asks for one decimal at least and two at most, so 2 becomes 2.0 and 1.25 stays as it
    // is.
    return Decimal(number, {zeros(parts[0]), zeros(decimals), decimals.size(), form.find(',') != form.npos});
  }

  // A lone letter counts as 2, so F means F2; only D then pads to a single digit. A count that
  // does not parse falls through to the exception.
  if (const auto count = form.size() == 1 ? 2 : ParseNumber<std::uint8_t>(form.substr(1))) {
    switch (ToLower(form)[0]) {
      case 'f': return Decimal(number, {1, *count, *count});
      case 'n': return Decimal(number, {1, *count, *count, true});
      case 'p': return Decimal(number * 100, {1, *count, *count, true}) + "%";
      case 'd': return Decimal(number, {form.size() == 1 ? 1u : *count});
    }
  }
  throw FormatError(fmt::format("'{}' is no form for a number", form));
}

std::string FormatDate(const DateTime& moment, std::string_view picture) {
  using namespace std::chrono;
  // A lone d is therefore the short date, while a d within a longer picture is the day.
  for (const auto& [name, standard] : kStandardDatePictures) {
    if (picture == name) picture = standard;
  }
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
  const auto midnight = floor<days>(moment.local);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment.local - midnight);
  const auto hour = time.hours().count();

  std::string text;
  while (!picture.empty()) {
    // Takes one run of equal characters at a time. Its length sets the padding or picks between
    // number, short name and full name: in March, M gives 3, MM 03, MMM Mar and MMMM March.
    const std::size_t run = std::min(picture.find_first_not_of(picture[0]), picture.size());
    const auto number = [run](auto value) { return fmt::format("{:0{}}", value, run); };
    const auto named = [&](unsigned value, std::string_view name) {
      return run < 3 ? number(value) : std::string(run == 3 ? name.substr(0, 3) : name);
    };
    switch (picture[0]) {
      case 'y': text += number(run < 3 ? int(date.year()) % 100 : int(date.year())); break;
      case 'M': text += named(unsigned(date.month()), kMonths[unsigned(date.month()) - 1]); break;
      case 'd': text += named(unsigned(date.day()), kWeekdays[weekday(midnight).c_encoding()]); break;
      case 'H': text += number(hour); break;
      case 'h': text += number(make12(time.hours()).count()); break;
      case 'm': text += number(time.minutes().count()); break;
      case 's': text += number(time.seconds().count()); break;
      case 't': text += is_am(time.hours()) ? "AM" : "PM"; break;
      default: text += picture.substr(0, run);
    }
    picture.remove_prefix(run);
  }
  return text;
}

/// What stands between the braces: an index, then perhaps ",width", then perhaps ":form".
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The first colon ends the head, so the second colon of "0:h:mm" and the comma of "0:#,0" belong
  // to the form.
  const std::size_t colon = placeholder.find(':');
  const auto head = Split(placeholder.substr(0, colon), ',');
  const auto index = ParseNumber<std::size_t>(head[0]);
  const auto width = head.size() > 1 ? ParseNumber<std::int8_t>(Trim(head[1])) : 0;
  if (!index || !width || *index >= arguments.size()) {
    throw FormatError(fmt::format("Nothing to put in place of {{{}}}", placeholder));
  }
  const std::string text =
      FormatValue(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
  // Text that is longer than the width gets no padding and is not cut.
  const std::string padding(std::max(0, std::abs(*width) - CountCharacters(text)), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatValue(const FormatArgument& value, std::string_view form) {
  return std::visit(
      [form]<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return FormatDate(held, form);
        } else {
          // Seven digits hide what widening a float brings to light: 0.1f would show as
          // 0.100000001490116 with fifteen.
          return FormatNumber(static_cast<double>(held), std::is_same_v<T, float> ? 7 : 15, form);
        }
      },
      value);
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      // Appends one brace and steps over its twin, so "{{0}}" comes out as "{0}".
      text += pattern[i++];
    } else {
      const std::size_t end = pattern.find('}', i);
      if (c == '}' || end == pattern.npos) throw FormatError(fmt::format("Stray brace in '{}'", pattern));
      text += FillPlaceholder(pattern.substr(i + 1, end - i - 1), arguments);
      i = end;
    }
  }
  return text;
}

std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments) {
  return FormatWith(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

}  // namespace engine
