// For labels whose text is put together in code.
#pragma once

#include "Game.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

/// The formatted text of a string id in the current language.
std::string Localized(const std::string& id);

/// Shows the text as it stands, in the current language's font.
void SetLabel(Text& label, std::string text);

}  // namespace sorvane
