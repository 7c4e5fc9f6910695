#include "dialogs/SpeechBubble.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace sorvane {

void SpeechBubble::OnLateUpdate() {
  const bool covered = std::ranges::any_of(FindAll<SpeechBubble>(), [this](const Ref<SpeechBubble>& other) {
    return other->shownAt > shownAt && ScreenRectOf(other->object).Overlaps(ScreenRectOf(object));
  });
  for (const auto& canvas : object.GetAllInChildren<Canvas>()) canvas->SetEnabled(!covered);
}

}  // namespace sorvane
