// The key of every dialogue: act, scene, speaker, situation. The numbers are those of the dialogue index and the names
// are stored in savegames, so neither may change.
#pragma once

#include "Game.h"

namespace sorvane {

enum class Dialog {
#define SORVANE_DIALOG(name, number) name = number,
#include "dialogs/DialogList.inc"
#undef SORVANE_DIALOG
};

std::span<const EnumEntry<Dialog>> ListEnumEntries(Dialog);

}  // namespace sorvane
