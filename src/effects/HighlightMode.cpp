/*
 * Flips a scene-wide highlight and passes the new state to the display and to the outlines of
 * everything usable. The list is rebuilt only when the mode goes on, so switching off reaches the
 * same outlines that were switched on.
 */
#include "effects/HighlightMode.h"

#include "effects/Outlines.h"
#include "input/GameInput.h"
#include "investigation/Investigatable.h"
#include "ui/HUDUIManager.h"
#include "world/InteractableTrigger.h"

namespace sorvane {
namespace {

template <class T>
void CollectOutlinesOf(std::vector<Ref<Outlines>>& all) {
  for (const auto& usable : FindAll<T>()) all.push_back(usable->template Get<Outlines>());
}

}  // namespace

void HighlightMode::OnCreated() {
  GameInput::togglehighlightButton.ButtonDown.Subscribe(this, [this](auto&&...) { ToggleHighlights(); });
}

void HighlightMode::ToggleHighlights() {
  bHighlightModeActive = !bHighlightModeActive;
  if (bHighlightModeActive) {
    highlighted.clear();
    CollectOutlinesOf<InteractableTrigger>(highlighted);
    CollectOutlinesOf<Investigatable>(highlighted);
  }
  Find<HUDUIManager>(Search::IncludeInactive)->ToggleHighlightModeActive(bHighlightModeActive);
  for (const auto& outlines : highlighted) {
    // Entries can be empty, for a usable object without Outlines or one destroyed since the list
    // was built.
    if (outlines) outlines->ToggleHighlightModeOutlines(bHighlightModeActive);
  }
}

}  // namespace sorvane
