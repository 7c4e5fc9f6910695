/*
 * Turns names and ids from other content into the keys under which their strings are looked up.
 */
#include "localization/IdUtil.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace sorvane::IdUtil {

std::string SanitizeForId(std::string_view value) {
  constexpr std::string_view kTypographicApostrophe = "\u2019";

  std::string id = engine::ToLower(value);
  std::erase_if(id, [](char c) { return c == '.' || c == ',' || c == '\''; });
  std::ranges::replace_if(id, [](char c) { return c == ' ' || c == ':'; }, '-');
  // In UTF-8 this apostrophe takes several bytes, so the per-character erase above can't match it.
  // "St. Mary: Inn" ends as "st-mary--inn", since neighbouring hyphens are not merged.
  for (std::size_t at; (at = id.find(kTypographicApostrophe)) != id.npos;) id.erase(at, kTypographicApostrophe.size());
  return id;
}

std::string ClueLocationClueText(std::string_view locationId, std::string_view clueId) {
  return fmt::format("clues.location:{}.clue:{}.text", locationId, clueId);
}

std::string DialogOptionSpeaker(std::string_view speakerName) { return "characters." + SanitizeForId(speakerName); }

}  // namespace sorvane::IdUtil
