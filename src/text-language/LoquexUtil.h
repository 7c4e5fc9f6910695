// The compiler of the text language: from a text with inline expressions to rich text and timed instructions.
// README.md in this folder describes the language.
#pragma once

#include "text-language/Errors.h"
#include "text-language/Instructions.h"

namespace loquex {

struct CompiledText {
  std::string displayText;
  /// In the order of the text.
  Instructions instructions;
};

/// `ignoreColorTags` is for players who have switched coloured text off. There are no partial results: a faulty text
/// is reported to the handler, if there is one, and then throws std::out_of_range (a closure or "]" too many or too
/// few) or std::runtime_error (anything else).
class LoquexUtil {
 public:
  static CompiledText FormatStringAndExtractInstructions(std::string_view input, bool ignoreColorTags,
                                                         ILoquexErrorHandler* errorHandler = nullptr);

  static std::string FormatString(std::string_view input, bool ignoreColorTags,
                                  ILoquexErrorHandler* errorHandler = nullptr) {
    return FormatStringAndExtractInstructions(input, ignoreColorTags, errorHandler).displayText;
  }

  /// The first half of the work: the text's expressions in their order, with the closures paired. Nothing if one of
  /// them is faulty.
  static std::optional<std::vector<LoquexExpression>> ParseText(std::string_view text, bool ignoreColorTags,
                                                                ILoquexErrorHandler& errorHandler);
};

}  // namespace loquex
