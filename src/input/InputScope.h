// Who has the input. Scopes are tokens on the stack of InputScopes, and the highest one is active.
#pragma once

namespace sorvane {

enum class InputScope {
  Player,
  Investigation,
  Sitting,
  Cell,
  RingingCell,
  UiOnly,
  Cutscene,
  Dialog,
  Tutorial,
  Pause,
  ErrorMsg,
  Disabled,
  XBOXPopup,
};

/// Whether the player may move.
enum class InputState { Normal, Immobile };

}  // namespace sorvane
