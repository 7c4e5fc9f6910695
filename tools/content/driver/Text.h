// Small helpers for the line-based sources and for messages.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace content {

using engine::Split;
using engine::Trim;

/// The runs of characters between blanks.
std::vector<std::string_view> Words(std::string_view text);
/// Whether the text fits a pattern in which * stands for anything.
bool Matches(const std::string& pattern, const std::string& text);

std::string Suggestion(std::string_view wrong, std::vector<std::string> known);
/// The known name that a slip of the pen may have turned into the wrong one, if there is one.
std::optional<std::string> NearName(std::string_view wrong, const std::vector<std::string>& known);

/// The mend for an unknown name: "did you mean 'x'?", or else the known names if they are few. A name that is not
/// near is never offered: it would read as the mend of a slip.
template <class Names>
std::string Suggest(std::string_view wrong, Names&& known) {
  std::vector<std::string> names;
  for (const auto& name : known) names.emplace_back(name);
  return Suggestion(wrong, std::move(names));
}

}  // namespace content
