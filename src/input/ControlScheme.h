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

/// A field for digits, as the number pad's, says so while it shows: Backspace and Enter then take a digit back and
/// send, where elsewhere they go back and press what is selected.
void TakeTyping(const Component& taker);
/// Told by the one that took the typing as it goes.
void LeaveTyping(const Component& taker);

/// The key that types a digit from 0 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

}  // namespace sorvane
