// Allows, opens and closes the keypad on which the player types the story's codes.
#pragma once

#include "Game.h"
#include "engine/input/Actions.h"

namespace engine {
class AudioSource;
class Canvas;
}  // namespace engine

namespace sorvane {

class NumberPadManager : public Component {
 public:
  static void Describe(Type<NumberPadManager>& type);

  bool IsNumberPadOpen() const { return numberPad->IsActiveSelf(); }
  void AllowNumberPad();
  /// Closes the pad if it is open.
  void DisallowNumberPad();
  /// Opens only while the player is free to move.
  void showAndHideNumberPad();
  void ShowAndHideNumberPadFromHUD();

 private:
  void OnNumberPadInputActionTriggered(const ActionEvent& /*event*/) { showAndHideNumberPad(); }
  void Open();
  void Close();

  Ref<Object> numberPad;
  Ref<Canvas> canvasComponent;
  Ref<AudioSource> numberPadOpened, numberPadClosed;
  bool bNumberPadAllowed = false;
};

}  // namespace sorvane
