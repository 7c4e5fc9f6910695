// Keeps speech bubbles readable: one that a newer one overlaps is not shown meanwhile.
#pragma once

#include "Game.h"

namespace sorvane {

class SpeechBubble : public Component {
  void OnEnabled() override { shownAt = Time::Frame(); }
  void OnLateUpdate() override;

  std::int64_t shownAt = 0;
};

}  // namespace sorvane
