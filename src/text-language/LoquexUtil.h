// The compiler of the text language: from a text with inline expressions to rich text and timed instructions.
// README.md in this folder describes the language.
#pragma once

#include <functional>

#include "text-language/Errors.h"
#include "text-language/Instructions.h"

namespace loquex {

/// How many characters a stretch of display text shows: the tags that the text component reads show none. Without
/// one, every code point counts, and so does every byte that begins none.
using CharacterCounter = std::function<int(std::string_view displayText)>;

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
  /// Instructions are placed by the characters that the player sees before them, as `countShown` counts the text
  /// written out and the icons count one each.
  static CompiledText FormatStringAndExtractInstructions(std::string_view input, bool ignoreColorTags,
                                                         ILoquexErrorHandler* errorHandler = nullptr,
                                                         const CharacterCounter& countShown = {});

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
