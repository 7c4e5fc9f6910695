// The groups in which actions are switched on and off.
#pragma once

#include "Game.h"

namespace sorvane {

enum class ActionMap {
  PlayerActions,
  UIActions,
  CellActions,
  InvestigationActions,
  DialogActions,
  TutorialActions,
  NumbersActions,
  PauseToggleActions,
  InvestigationToggleActions,
  CellToggleActions,
  HighlightToggleActions,
  NumberpadToggleActions,
  XBOXPopupActions,
  SprintAction,
  InteractAction,
  DebugActions,
};

namespace ActionMapSwitch {
void EnableInputMap(ActionMap map);
void DisableInputMap(ActionMap map);
}  // namespace ActionMapSwitch

}  // namespace sorvane
