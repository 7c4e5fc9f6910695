#include "driver/Text.h"

#include <fmt/ranges.h>
#include <fnmatch.h>

#include <numeric>

namespace content {
namespace {

constexpr std::size_t kMostNamesListed = 24;

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[j]));
      diagonal = std::exchange(row[j + 1], std::min({row[j] + 1, row[j + 1] + 1, diagonal + differs}));
    }
  }
  return row.back();
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
  auto words = Split(Trim(text), ' ');
  std::erase(words, "");
  return words;
}

bool Matches(const std::string& pattern, const std::string& text) {
  return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

std::optional<std::string> NearName(std::string_view wrong, const std::vector<std::string>& known) {
  const auto distance = [&](const std::string& name) { return EditDistance(wrong, name); };
  const auto nearest = std::ranges::min_element(known, {}, distance);
  if (nearest == known.end() || distance(*nearest) > std::max<std::size_t>(1, wrong.size() / 4)) return std::nullopt;
  return *nearest;
}

std::string Suggestion(std::string_view wrong, std::vector<std::string> known) {
  if (known.empty()) return "there are none";
  if (const auto near = NearName(wrong, known)) return fmt::format("did you mean '{}'?", *near);
  if (known.size() > kMostNamesListed) return "none is like it; check the spelling";
  return fmt::format("use one of {}", fmt::join(known, ", "));
}

}  // namespace content
