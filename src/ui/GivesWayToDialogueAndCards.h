// The banners at the top of the picture share it with the dialogue box and the tutorial cards, so they wait for those
// to go.
#pragma once

#include "Game.h"

namespace sorvane {

class DialogCanvasContainer;

/// Holds back every child that shows while the dialogue box or a tutorial card is up, and shows it again from its
/// beginning once they have been gone for a moment, so that a notice that a conversation gives is read when the
/// conversation is over, and one given under a card is not over before the card is.
class GivesWayToDialogueAndCards : public Component {
 public:
  /// The children held back now, in their order.
  const std::vector<Ref<Object>>& Held() const { return held_; }

 private:
  void OnLateUpdate() override;

  Ref<DialogCanvasContainer> dialogue_;
  std::vector<Ref<Object>> held_;
  float coverGoneFor_ = 0;
};

}  // namespace sorvane
