// Turns the lines under a dialogue's header into numbered nodes that lead to each other.
#pragma once

#include "words/Screenplay.h"

namespace content {

struct ScriptLine {
  /// Without the blanks around it.
  std::string_view text;
  int indent = 0;
  Location where;
};

/// Fills in the nodes and their places. String ids begin with the prefix. Throws at the first mistake.
void ParseDialogueBody(std::span<const ScriptLine> lines, const std::string& stringPrefix, Dialogue& dialogue);

}  // namespace content
