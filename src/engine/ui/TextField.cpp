/*
 * Keeps a string that the keyboard edits while the field is selected and interactable, and copies
 * it to the label in each update, so anything else written to the label's text is lost. Typing and
 * OnEntered also work without a label.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Takes off one whole UTF-8 character: "é" is C3 A9, so the loop drops A9, a continuation byte,
// and the last line drops C3.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Base<Selectable>();
  type.Field("text", &TextField::text);
  type.Field("label", &TextField::label);
}

void TextField::OnUpdate() {
  const bool editing = IsSelected() && IsInteractable();
  if (editing) {
    const Input& input = Input::Current();
    text += input.Text();
    if (input.WasTyped(Key::Backspace)) RemoveLastCharacter(text);
    // Listeners get a copy, so one that clears text does not change the string it is reading.
    if (input.Keys().WentDown(Key::Enter)) OnEntered(std::string(text));
  }
  if (!label) return;
  // The caret shows in the first half of each run of kFramesPerSecond frames.
  const bool caretShows = editing && Time::Frame() % kFramesPerSecond < kFramesPerSecond / 2;
  label->richText = false;
  label->text = caretShows ? text + '_' : text;
}

}  // namespace engine
