// Keeps speech bubbles readable: a bubble is not shown while a newer one overlaps it, while the dialogue box or the
// narration's subtitles are up, or where it would lie over a notice of the heads-up display.
#pragma once

#include "Game.h"

namespace sorvane {

class DialogCanvasContainer;

class SpeechBubble : public Component {
 public:
  static void Describe(Type<SpeechBubble>& type) { type.Field("overConversations", &SpeechBubble::overConversations); }

  /// Whether it can be seen: its speaker is near enough to the picture, and nothing has made it give way.
  bool IsShown() const;

  /// A voice that the story speaks through, as a radio's or a loudspeaker's, goes on while the dialogue box is up; a
  /// bystander's remark waits.
  bool overConversations = false;

 private:
  void OnEnabled() override;
  void OnLateUpdate() override;
  bool GivesWay();
  /// Whether a notice lies where the bubble stands over its speaker, or in the way by which the rule that keeps world
  /// text off the screen's words took it from there. It then waits there until that notice has gone.
  bool WaitsForANotice(const Rect& drawn);

  /// Counts the bubbles shown, so that of two shown in one frame the later is the newer.
  std::int64_t shownAs_ = 0;
  bool shown_ = true;
  Ref<DialogCanvasContainer> dialogue_;
  Ref<Object> awaitedNotice_;
};

}  // namespace sorvane
