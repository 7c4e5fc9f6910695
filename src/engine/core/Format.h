// Composite formats, for texts that come from content: "{0} of {1:P0}". Numbers and dates take their United States
// English forms.
//
// Numbers: F2 (fixed), N2 (grouped), P0 (percent), D3 (padded), G, or a picture such as 00 and 0.0#.
// Dates: d, D, t, T, g, G, or a picture made of yyyy, MMM, MM, dd, HH, h, mm, ss, tt and their like.
// "{{" and "}}" are the braces themselves; "{0,5}" and "{0,-5}" pad to a width.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/DateTime.h"

namespace engine {

/// A stray brace, a placeholder without an argument, or a form that the value does not have.
class FormatError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

using FormatArgument = std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime>;

/// One value in the form that would follow the colon of its placeholder.
std::string FormatValue(const FormatArgument& value, std::string_view form = {});

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatWith(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace engine
