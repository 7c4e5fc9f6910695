// The one table of actions, their maps and the controls that work them. docs/controls.md shows it to players.
#pragma once

#include "input/ActionMap.h"
#include "input/InputActionButton.h"

namespace sorvane {

struct ControlRow {
  InputActionButton* button;
  std::string name;
  std::vector<ActionMap> maps;
  std::vector<Binding> bindings;
};

const std::vector<ControlRow>& ControlScheme();

}  // namespace sorvane
