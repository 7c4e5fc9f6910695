// The text language's compiler as the game uses it: with the player's settings, and logging instead of throwing.
#pragma once

#include "persistence/GameSettings.h"
#include "text-language/LoquexUtil.h"

namespace sorvane {

/// The player's, or the defaults while none are loaded.
GameSettings::DialogSettings CurrentDialogSettings();

/// The characters that a display text shows the player: a tag shows none, and an icon one.
int CountShownCharacters(std::string_view displayText);

/// Nothing for a faulty text, which the log calls "this <kind>".
std::optional<loquex::CompiledText> CompileText(std::string_view text, std::string_view kind = "text");

}  // namespace sorvane
