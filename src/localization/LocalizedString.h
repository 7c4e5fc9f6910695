// The answer to a lookup by string id.
#pragma once

#include "localization/XmlLocalization.h"
#include "text-language/Instructions.h"

namespace sorvane {

/// Which file defines a string: the current locale's, the default locale's, or neither.
enum class LookupResult { Found, Fallback, Error };

struct LocalizedString {
  /// What the player sees in place of a text that is missing or does not compile.
  static std::string Placeholder(std::string_view strRefId) {
    return fmt::format("<color=#ff00ff>[ERR:{}]</color>", strRefId);
  }

  LookupResult lookupResult = LookupResult::Error;
  std::string strRefId;
  /// In the text language.
  std::string rawText;
  /// As rich text.
  std::string formattedText;
  WritingDirection writingDirection = WritingDirection::ltr;
  loquex::Instructions instructions;
};

}  // namespace sorvane
