// Holding confirm for a second, with the progress shown in a ring, closes a tutorial. A press let go before then is
// answered so that someone who is reading the card cannot miss it: the button swells and sounds, its words light up,
// and the ring goes on filling for a moment and then runs back, so that the tap is seen to have been heard, to have
// started what a hold finishes, and to have been too short.
#pragma once

#include "Game.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace sorvane {

class HoldToDismiss {
 public:
  /// `dismiss` runs on the owner, a frame after the hold is complete. The ring and the words are the closer's.
  void Begin(Component& owner, const Ref<Button>& closer, Ref<Image> fill, std::function<void()> dismiss);
  void End();
  bool IsListening() const { return listener.has_value(); }

 private:
  /// From the furthest the ring came in the press.
  Routine FallBack(float reached);
  /// `strength` 1 is the whole swell and light of a tap's answer, 0 none.
  void Answer(float fill, float strength);
  void StopFallingBack();

  std::optional<Tracked> listener;
  Ref<Image> fillImage;
  Ref<Object> button;
  Ref<Text> words;
  Ref<AudioSource> tapSound;
  Color wordsColor;
  /// The furthest the ring has come in this press, and whether the press began while the card was up.
  float reached = 0;
  bool pressed = false;
  RoutineHandle pending, fallingBack;
};

}  // namespace sorvane
