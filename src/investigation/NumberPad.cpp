/*
 * Holds the typed digits in the text field itself and checks them against the code of the current
 * scene. Keyboard and gamepad input arrives through subscriptions that last while the pad is
 * enabled, on-screen keys through NumberPadButtons, and both end in the same NumberPad methods.
 * Confirming closes the pad, asks AnswerTo for the answer and dispatches its events. A code that
 * was turned down is remembered until the field no longer begins with it, and ShowWhatClears
 * brings the reset key and the hint in line after each change.
 */
#include "investigation/NumberPad.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "input/ControlScheme.h"
#include "input/GameInput.h"
#include "investigation/NumberPadManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

// Must not be less than the length of the longest code below, or that code could not be typed.
constexpr std::size_t kMaxDigits = 8;
constexpr std::string_view kDoorPin = "5031";
constexpr std::string_view kBoatId = "487356";
constexpr std::string_view kDate = "13052741";

}  // namespace

void NumberPad::Describe(Type<NumberPad>& type) {
  type.Field("numberTextField", &NumberPad::numberTextField);
  type.Field("numberPadManager", &NumberPad::numberPadManager);
  type.Field("resetKey", &NumberPad::resetKey);
  type.Field("rejectedHint", &NumberPad::rejectedHint);
  type.Field("display", &NumberPad::display);
  type.Field("numberRefused", &NumberPad::numberRefused);
}

void NumberPad::OnEnabled() {
  // The digit is the button's place in GameInput::Digits, so that list has to begin with the
  // button for 0 and go up in order. The lambda copies the number because the loop goes on
  // counting.
  for (int digit = 0; InputActionButton & button : GameInput::Digits) {
    button.ButtonDown.Subscribe(this, [this, digit](const ActionEvent&) { EnterNumber(digit); });
    ++digit;
  }
  GameInput::deleteDigitButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { DeleteLastDigit(); });
  GameInput::sendNumberButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { ConfirmNumber(); });
  TakeTyping(*this);
  // The field and the rejected code outlive a closing, and the reset key's mark is set only while
  // that key is active, so the display is brought up to date on each opening.
  ShowWhatClears();
  // The pad opens on its reset key, so that a gamepad clears the field with one press.
  if (HoldsARejectedCode()) EventSystem::Current().Select(resetKey);
}

void NumberPad::OnDisabled() {
  for (InputActionButton& button : GameInput::Digits) button.ButtonDown.Unsubscribe(this);
  GameInput::deleteDigitButton.ButtonDown.Unsubscribe(this);
  GameInput::sendNumberButton.ButtonDown.Unsubscribe(this);
  LeaveTyping(*this);
}

// Expects a single digit from 0 to 9: the length is checked before appending, and a larger number
// would add several characters at once.
bool NumberPad::EnterNumber(int digit) {
  if (numberTextField->text.size() >= kMaxDigits) {
    display->SetTrigger("refuse");
    numberRefused->Play();
    return false;
  }
  numberTextField->text += std::to_string(digit);
  ShowWhatClears();
  return true;
}

void NumberPad::DeleteLastDigit() {
  if (!numberTextField->text.empty()) numberTextField->text.pop_back();
  ShowWhatClears();
}

void NumberPad::ResetNumberText() {
  numberTextField->text.clear();
  ShowWhatClears();
}

// Compares the beginning, not the whole: after 1234 was turned down, 12345 still counts as holding
// it, while 123 does not. An empty rejected code never counts, since every text begins with it.
bool NumberPad::HoldsARejectedCode() const {
  return rejectedCode_ && !rejectedCode_->empty() && numberTextField->text.starts_with(*rejectedCode_);
}

void NumberPad::ShowWhatClears() {
  const bool rejected = HoldsARejectedCode();
  // Forgets the code as soon as it is broken up. With 1234 turned down, deleting the 4 clears the
  // mark, and typing the 4 again does not bring it back.
  if (!rejected) rejectedCode_.reset();
  if (resetKey->IsActive()) resetKey->Get<Animator>()->SetBool("marked", rejected);
  rejectedHint->SetActive(rejected);
}

void NumberPad::ConfirmNumber() {
  // This is a toggle, so the pad has to be open here; otherwise the call could open it instead.
  numberPadManager->showAndHideNumberPad();
  // A tap reaches the pad also while a switch is between directors, when nobody could hear the answer.
  const auto director = SceneHandler::Instance()->ActiveSceneDirector();
  if (!director) return;
  const std::string code = numberTextField->text;
  const Answer answer = AnswerTo(director->EngineSceneName(), code);
  // Kept before the events go out, so that the pad already knows of the refusal while they are
  // handled.
  if (answer.rejected) rejectedCode_ = code;
  for (const std::string& event : answer.events) {
    DispatchSceneEvent(event);
    if (event == "correct-boat-id") Log::Info("correct ID!");
  }
  ShowWhatClears();
}

// Depends on its arguments alone and changes nothing. A scene without a code gets an empty answer:
// no events and no rejection.
NumberPad::Answer NumberPad::AnswerTo(std::string_view engineScene, std::string_view code) {
  if (engineScene == "I-1_DizesQuarter") {
    return code == kDoorPin ? Answer{{"correct-pin"}} : Answer{{"wrong-pin"}, true};
  }
  if (engineScene == "I-7_CDIHQ") return code == kDate ? Answer{{"correct-date"}} : Answer{{"wrong-date"}, true};
  // Sending an empty field in these two scenes has no effect, whereas the scenes above answer it
  // as a wrong code.
  if ((engineScene == "I-5_Canal" || engineScene == "I-6_LowerPrecinct") && !code.empty()) {
    return code == kBoatId ? Answer{{"correct-boat-id", "sent-boat-id"}}
                           : Answer{{"wrong-boat-id", "sent-boat-id"}, true};
  }
  return {};
}

void NumberPadButtons::Describe(Type<NumberPadButtons>& type) {
  type.Field("numberPad", &NumberPadButtons::numberPad);
  type.Field("numberSelected", &NumberPadButtons::numberSelected);
  type.Field("numberEntered", &NumberPadButtons::numberEntered);
  type.Field("numbersReset", &NumberPadButtons::numbersReset);
  type.Field("numberSubmitted", &NumberPadButtons::numberSubmitted);
  type.Method("enterNumber", &NumberPadButtons::enterNumber);
  type.Method("confirmNumber", &NumberPadButtons::confirmNumber);
  type.Method("resetNumbers", &NumberPadButtons::resetNumbers);
  type.Method("HideNumberPad", &NumberPadButtons::HideNumberPad);
}

void NumberPadButtons::enterNumber(int digit) {
  Flash();
  // A digit that does not fit sounds the pad's refusal instead.
  if (numberPad->EnterNumber(digit)) numberEntered->Play();
}

// The key's flash and sound come first, because confirming closes the pad.
void NumberPadButtons::confirmNumber() {
  Flash();
  numberSubmitted->Play();
  numberPad->ConfirmNumber();
}

void NumberPadButtons::resetNumbers() {
  Flash();
  numberPad->ResetNumberText();
  numbersReset->Play();
}

void NumberPadButtons::OnSelect() {
  Get<Animator>()->SetBool("selected", true);
  numberSelected->Play();
}

void NumberPadButtons::OnDeselect() { Get<Animator>()->SetBool("selected", false); }

void NumberPadButtons::Flash() { Get<Animator>()->SetTrigger("confirm"); }

}  // namespace sorvane
