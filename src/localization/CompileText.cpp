/*
 * Compiles texts with the player's current dialog settings and turns exceptions into a log entry
 * and an empty result. The settings are read anew on each call, so a change applies to texts
 * compiled afterwards and not to those already compiled.
 */
#include "localization/CompileText.h"

#include "engine/text/RichText.h"
#include "persistence/SettingsManager.h"

namespace sorvane {

GameSettings::DialogSettings CurrentDialogSettings() {
  const auto settings = SettingsManager::CurrentSettings();
  return settings ? settings->dialog : GameSettings::DialogSettings{};
}

int CountShownCharacters(std::string_view displayText) {
  return static_cast<int>(RichText::Parse(displayText).characters.size());
}

std::optional<loquex::CompiledText> CompileText(std::string_view text, std::string_view kind) {
  loquex::LoquexErrorHandler errors;
  try {
    // The reveal goes by what the text component shows.
    return loquex::LoquexUtil::FormatStringAndExtractInstructions(text, !CurrentDialogSettings().coloredText, &errors,
                                                                  CountShownCharacters);
  } catch (const std::exception&) {
    // The handler passed to the compiler has gathered the details, so they are logged here before
    // it goes out of scope.
    Log::Error("There was an error while parsing Loquex expressions in this {}: {}\n{}", kind, text, errors.ToString());
    return std::nullopt;
  }
}

}  // namespace sorvane
