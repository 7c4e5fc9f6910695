// One line of a screenplay: who speaks, what they say, and the marks in brackets among the words.
#pragma once

#include "dialogs/XmlDialog.h"
#include "driver/Source.h"

namespace content {

/// The string id of the name under which a speaker not yet introduced is shown.
inline constexpr std::string_view kStrangerNameId = "characters.stranger-label";

struct SpokenLine {
  /// All but the ids, the successor and the choices.
  sorvane::XmlDialogNode node;
  /// The label of `[choices label]`.
  std::string choicesOf;
};

/// Whether the text begins with something like "dize/Smile:".
bool StartsWithSpeaker(std::string_view text);
SpokenLine ParseSpokenLine(std::string_view line, const Location& where);
/// For a text that can have no marks: turns `_words_` into the text language.
std::string PlainText(std::string_view text, const Location& where);

}  // namespace content
