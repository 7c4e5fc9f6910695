#include "text-language/Command.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text-language/Errors.h"

namespace loquex {

LoquexCommand::LoquexCommand(Arguments arguments, int minimumRequiredArguments, int maximumArguments) {
  if (std::ssize(arguments) < minimumRequiredArguments || std::ssize(arguments) > maximumArguments) {
    throw WrongArgumentCountException(minimumRequiredArguments, maximumArguments);
  }
}

float LoquexCommand::RequireFloat(Arguments arguments, int index) {
  const std::string_view text = arguments[index];
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
    throw MalformedArgumentException(index, text);
  }
  return number;
}

bool LoquexExpression::OpensScope() const { return std::ranges::any_of(Commands, &LoquexCommand::RequiresClosure); }

}  // namespace loquex
