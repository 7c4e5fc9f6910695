// Looks at the present frame as a player reads it: interface text in the world, and the picture it stands on, must lie
// neither on the words painted on the scenery, nor on the face of a figure, nor on other interface; a marker that moves
// with its own key keeps off faces too; and two prompts in the world do not show the same line at once.
#pragma once

#include "Game.h"

namespace sorvane {

/// What lies where, in the present frame; empty if nothing does. Only while the world is in play and in sight.
std::optional<std::string> WordsInTheWay();

}  // namespace sorvane
