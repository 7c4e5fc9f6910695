/*
 * Holds what all commands share: the check of their argument count, the reading of numbers and the
 * text for debugging. Expressions build on it, comparing and printing themselves through their
 * commands.
 */
#include "text-language/Command.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text-language/Errors.h"

namespace loquex {

// Being the base constructor, this runs before a derived class initialises its members, so those
// may read the arguments up to the required minimum without a check. Both limits are inclusive.
LoquexCommand::LoquexCommand(Arguments arguments, int minimumRequiredArguments, int maximumArguments) {
  if (std::ssize(arguments) < minimumRequiredArguments || std::ssize(arguments) > maximumArguments) {
    throw WrongArgumentCountException(minimumRequiredArguments, maximumArguments);
  }
}

float LoquexCommand::RequireFloat(Arguments arguments, int index) {
  const std::string_view text = arguments[index];
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character it cannot use, so "1.5x" is caught only by
  // comparing the end. It also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
    throw MalformedArgumentException(index, text);
  }
  return number;
}

std::string LoquexCommand::ToString() const {
  const std::size_t start = FirstIndexOfScopeInInputString;
  return fmt::format("{} in input @ {} (length {})", ClassName(), start,
                     FirstIndexAfterScopeInInputString.value_or(start) - start);
}

bool LoquexExpression::OpensScope() const { return std::ranges::any_of(Commands, &LoquexCommand::RequiresClosure); }

bool LoquexExpression::operator==(const LoquexExpression& other) const {
  const auto isWithin = [](const LoquexExpression& some, const LoquexExpression& all) {
    return std::ranges::all_of(some.Commands, [&](const auto& command) {
      return std::ranges::any_of(all.Commands, [&](const auto& match) { return *match == *command; });
    });
  };
  // Equal sizes and one direction are not enough: a, a lies within a, b, but not the reverse. Two
  // closures are equal, as both are empty.
  return Commands.size() == other.Commands.size() && isWithin(*this, other) && isWithin(other, *this);
}

std::string LoquexExpression::ToString() const {
  std::vector<std::string> commands;
  for (const auto& command : Commands) commands.push_back(command->ToString());
  return fmt::format("LoquexExpression @ [{}-{}({})] : {}", StartIndex, EndIndex, Length(), fmt::join(commands, ", "));
}

}  // namespace loquex
