/*
 * Builds the table that ties the action buttons to their maps and controls, and decides which
 * action a key works where two could claim it. Some bindings of Escape, Enter and Backspace carry
 * a condition, a function that looks at the active scope or at the field that has taken the
 * typing. GameInput walks the table when it is enabled and hands its rows to the engine's Actions.
 * The table stays constant; what changes is the state that the conditions read.
 */
#include "input/ControlScheme.h"

#include "input/GameInput.h"
#include "input/InputScopes.h"

namespace sorvane {
namespace {

/// Escape goes back where there is something to go back from, and pauses elsewhere; one press never does both.
bool EscapeGoesBack() {
  const auto scope = InputScopes::ActiveScope();
  // With nobody listening to cancelButton there is nothing to go back from, so Escape pauses
  // instead.
  if (scope == InputScope::UiOnly) return GameInput::cancelButton.ButtonDown.ListenerCount() > 0;
  // A dialogue may begin behind the open communicator.
  if (scope == InputScope::Dialog) return std::ranges::count(InputScopes::StackContents(), InputScope::Cell) > 0;
  return scope == InputScope::Cell || scope == InputScope::Pause || scope == InputScope::ErrorMsg;
}

// The exact opposite of EscapeGoesBack. UiOnly, Dialog and Pause switch on both the Cancel and the
// TogglePause maps, so without this one press would work both.
bool EscapePauses() { return !EscapeGoesBack(); }

/// Kept by the world, so that a field forgotten with its scene takes nothing in the next.
struct Typing {
  Ref<const Component> taker;
};

// A taker counts only in the UiOnly scope, the one that switches NumbersActions on. Under any
// other scope Enter and Backspace keep their usual work, even while a field still holds the
// typing.
bool NotTyping() { return InputScopes::ActiveScope() != InputScope::UiOnly || !PerWorld<Typing>().taker; }

std::vector<ControlRow> MakeScheme() {
  using enum ActionMap;
  using In = GameInput;
  using Pad = GamepadButton;
  using Axis = GamepadAxis;
  using Bindings = std::vector<Binding>;

  // clang-format off
  const Bindings horizontal = {{Key::D}, {Key::A, -1}, {Key::Right}, {Key::Left, -1},
                               {Axis::LeftX}, {Pad::Right}, {Pad::Left, -1}};
  const Bindings vertical = {{Key::W}, {Key::S, -1}, {Key::Up}, {Key::Down, -1},
                             {Axis::LeftY}, {Pad::Up}, {Pad::Down, -1}};
  const Bindings accept = {{Key::E}, {Key::Enter}, {Key::Space}, {Pad::South}};
  // As accept, except that Enter is given up while a field takes the typing, since SendNumber uses
  // it then.
  const Bindings submit = {{Key::E}, {Key::Enter, 1, NotTyping}, {Key::Space}, {Pad::South}};
  Bindings acceptOrPoint = accept;
  acceptOrPoint.insert(acceptOrPoint.end(), {{MouseButton::Left}, {AnyFinger{}}});

  // One control may stand in several rows as long as their maps are not on together: Tab is
  // ToggleCell in the Player scope and NextTarget in Investigation, and neither scope has the
  // other's map.
  std::vector<ControlRow> rows = {
    {&In::movexButton, "MoveX", {PlayerActions}, horizontal},
    {&In::moveyButton, "MoveY", {PlayerActions}, vertical},
    {&In::sprintButton, "Sprint", {SprintAction}, {{Key::Shift}, {Axis::RightTrigger}}},
    {&In::interactButton, "Interact", {InteractAction}, {{Key::E}, {Key::Enter}, {Pad::South}}},
    {&In::toggleinvestigationButton, "ToggleInvestigation", {InvestigationToggleActions}, {{Key::C}, {Pad::West}}},
    {&In::togglecellButton, "ToggleCell", {CellToggleActions}, {{Key::Tab}, {Pad::North}}},
    {&In::togglehighlightButton, "ToggleHighlight", {HighlightToggleActions}, {{Key::H}, {Pad::LeftStick}}},
    {&In::togglenumberpadButton, "ToggleNumberpad", {NumberpadToggleActions}, {{Key::N}, {Pad::Select}}},
    {&In::togglepauseButton, "TogglePause", {PauseToggleActions}, {{Key::Escape, 1, EscapePauses}, {Pad::Start}}},
    {&In::sayButton, "Say", {DialogActions}, acceptOrPoint},
    {&In::confirmButton, "Confirm", {TutorialActions, XBOXPopupActions}, acceptOrPoint},
    {&In::switchtonexttargetButton, "NextTarget", {InvestigationActions},
     {{Key::Tab}, {Axis::RightTrigger}, {Pad::RightShoulder}}},
    {&In::switchtoprevioustargetButton, "PreviousTarget", {InvestigationActions},
     {{Key::Q}, {Axis::LeftTrigger}, {Pad::LeftShoulder}}},
    {&In::investigatetargetButton, "InvestigateTarget", {InvestigationActions}, acceptOrPoint},
    {&In::cancelButton, "Cancel", {UIActions},
     {{Key::Escape, 1, EscapeGoesBack}, {Key::Backspace, 1, NotTyping}, {MouseButton::Right}, {Pad::East}}},
    {&In::submitButton, "Submit", {UIActions}, submit},
    {&In::uihorizontalButton, "UiHorizontal", {UIActions}, horizontal},
    {&In::uiverticalButton, "UiVertical", {UIActions}, vertical},
    {&In::turboButton, "Turbo", {DebugActions}, {{Key::PageUp}, {Pad::RightShoulder}}},
    {&In::slowDownButton, "SlowDown", {DebugActions}, {{Key::PageDown}, {Pad::LeftShoulder}}},
    {&In::debugMenuButton, "DebugMenu", {DebugActions}, {{Pad::RightStick}}},
    {&In::deleteDigitButton, "DeleteDigit", {NumbersActions}, {{Key::Backspace}}},
    {&In::sendNumberButton, "SendNumber", {NumbersActions}, {{Key::Enter}}},
  };
  // clang-format on
  for (int digit = 0; digit < std::ssize(In::Digits); ++digit) {
    // The position in Digits is the digit itself, so Digits[7] is named "7" and bound to
    // DigitKey(7).
    rows.push_back({&In::Digits[digit], std::to_string(digit), {NumbersActions}, {{DigitKey(digit)}}});
  }
  return rows;
}

}  // namespace

void TakeTyping(const Component& taker) { PerWorld<Typing>().taker = &taker; }

// Clears only the caller's own claim. If A takes the typing, then B, and A leaves last, B keeps
// it.
void LeaveTyping(const Component& taker) {
  if (PerWorld<Typing>().taker.Get() == &taker) PerWorld<Typing>().taker = nullptr;
}

const std::vector<ControlRow>& ControlScheme() {
  // Built on the first call and kept for the rest of the run, so the reference and the pointers to
  // the rows stay valid.
  static const std::vector<ControlRow> kScheme = MakeScheme();
  return kScheme;
}

}  // namespace sorvane
