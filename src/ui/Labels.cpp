/*
 * Both functions ask the LocalizationManager anew at each call, so after a change of language a
 * label must be set again.
 */
#include "ui/Labels.h"

#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

namespace sorvane {

std::string Localized(const std::string& id) { return Find<LocalizationManager>()->GetString(id).formattedText; }

void SetLabel(Text& label, std::string text) {
  label.font = Find<LocalizationManager>()->CurrentFont();
  label.text = std::move(text);
}

}  // namespace sorvane
