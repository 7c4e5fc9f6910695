#include "driver/Text.h"

#include <fmt/ranges.h>
#include <fnmatch.h>

#include <numeric>

namespace content {
namespace {

constexpr std::size_t kMostNamesListed = 24;

/// The slips of the pen that turn one name into the other: a letter left out, added or changed, or two letters next to
/// each other swapped, each counting one. Case does not count.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  // Three rows of the table: two back, one back and the one being filled.
  std::vector<std::size_t> older(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  std::iota(previous.begin(), previous.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + !same(a[i - 1], b[j - 1])});
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        row[j] = std::min(row[j], older[j - 2] + 1);
      }
    }
    older = std::exchange(previous, row);
  }
  return previous.back();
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
