// The digits typed on the number pad, the check of the three codes, and the pad's keys.
#pragma once

#include "Game.h"
#include "engine/ui/Listeners.h"

namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

namespace sorvane {

class NumberPadManager;

class NumberPad : public Component {
 public:
  static void Describe(Type<NumberPad>& type);

  /// Appends the digit while fewer than eight stand, and says whether it did. A digit that does not fit shakes the
  /// display and buzzes.
  bool EnterNumber(int digit);
  void DeleteLastDigit();
  void ResetNumberText();
  void ShowNumberPad() { object.SetActive(true); }
  /// Closes the pad and tells the director whether the code is that of the place. The digits stay. Between two
  /// directors, as during a switch, it only closes the pad.
  void ConfirmNumber();
  /// How a place answers a code.
  struct Answer {
    /// The scene events that tell its director, in order.
    std::vector<std::string> events;
    /// Whether the place turned the code down, so that it is to be cleared before another is typed.
    bool rejected = false;
  };
  static Answer AnswerTo(std::string_view engineScene, std::string_view code);

  /// The code sent last was turned down and still stands at the start of the field. The reset key is then lit, and
  /// selected as the pad opens, and a line says how to clear it.
  bool HoldsARejectedCode() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowWhatClears();

  Ref<Text> numberTextField;
  Ref<NumberPadManager> numberPadManager;
  /// Its animator has the bool "marked".
  Ref<Object> resetKey;
  /// Shown while a rejected code stands.
  Ref<Object> rejectedHint;
  /// Its animator has the trigger "refuse".
  Ref<Animator> display;
  Ref<AudioSource> numberRefused;
  std::optional<std::string> rejectedCode_;
};

/// One key.
class NumberPadButtons : public Component, public SelectionListener {
 public:
  static void Describe(Type<NumberPadButtons>& type);

  void enterNumber(int digit);
  void confirmNumber();
  void resetNumbers();
  /// Only flashes the key; content binds the closing beside it.
  void HideNumberPad() { Flash(); }

  void OnSelect() override;
  void OnDeselect() override;

 private:
  void Flash();

  Ref<NumberPad> numberPad;
  Ref<AudioSource> numberSelected, numberEntered, numbersReset, numberSubmitted;
};

}  // namespace sorvane
