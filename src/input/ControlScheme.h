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

/// The key that types a digit from 0 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

}  // namespace sorvane
