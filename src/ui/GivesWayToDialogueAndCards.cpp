#include "ui/GivesWayToDialogueAndCards.h"

#include "dialogs/DialogCanvasContainer.h"
#include "ui/TutorialTurns.h"

namespace sorvane {
namespace {

/// One dialogue or card often follows another at once; a banner would flash up between them.
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void GivesWayToDialogueAndCards::OnLateUpdate() {
  if (!dialogue_) dialogue_ = Find<DialogCanvasContainer>();
  if ((dialogue_ && dialogue_->IsBoxShown()) || TutorialTurns::ACardIsUp()) {
    coverGoneFor_ = 0;
    for (Object* child : std::vector(object.Children())) {
      if (!child->IsActive()) continue;
      child->SetActive(false);
      if (std::ranges::find(held_, child) == held_.end()) held_.emplace_back(child);
    }
    return;
  }
  if (held_.empty() || (coverGoneFor_ += Time::Delta()) < kSettleSeconds) return;
  for (const Ref<Object>& child : std::exchange(held_, {})) {
    if (child) child->SetActive(true);
  }
}

}  // namespace sorvane
