// Builds string ids from the names in other content.
#pragma once

#include <string>

namespace sorvane::IdUtil {

/// Lower case, with hyphens for spaces and colons, and without full stops, commas and apostrophes.
std::string SanitizeForId(std::string_view value);
std::string ClueLocationClueText(std::string_view locationId, std::string_view clueId);
/// The id of a speaker's display name.
std::string DialogOptionSpeaker(std::string_view speakerName);

}  // namespace sorvane::IdUtil
