#include "dialogs/SpeechBubble.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace sorvane {

void SpeechBubble::OnLateUpdate() {
  const bool covered = std::ranges::any_of(FindAll<SpeechBubble>(), [this](const Ref<SpeechBubble>& other) {
    // One whose speaker is too far outside the picture to be shown covers nothing.
    const Rect seen = VisibleScreenRectOf(other->object);
    return other->shownAt > shownAt && seen.width > 0 && seen.height > 0 && seen.Overlaps(ScreenRectOf(object));
  });
  for (const auto& canvas : object.GetAllInChildren<Canvas>()) canvas->SetEnabled(!covered);
}

}  // namespace sorvane
