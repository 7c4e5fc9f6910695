#include "dialogs/SpeechBubble.h"

#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/SubtitleReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/Layout.h"
#include "ui/GivesWayToDialogueAndCards.h"

namespace sorvane {
namespace {

struct BubblesShown {
  std::int64_t count = 0;
};

/// Where it is drawn on the screen, if it is.
std::optional<Rect> Seen(const Object& object) {
  const Rect seen = VisibleScreenRectOf(object);
  if (seen.width > 0 && seen.height > 0) return seen;
  return std::nullopt;
}

/// One that is not drawn covers nothing; as an empty rectangle it would cover the screen's corner.
bool IsSeenOver(const Object& object, const Rect& area) {
  const auto seen = Seen(object);
  return seen && seen->Overlaps(area);
}

}  // namespace

void SpeechBubble::OnEnabled() {
  shownAs_ = ++PerWorld<BubblesShown>().count;
  // Not even for its first frame where it has to give way.
  awaitedNotice_ = nullptr;
  OnLateUpdate();
}

bool SpeechBubble::IsShown() const { return shown_ && Seen(object); }

bool SpeechBubble::GivesWay() {
  const Rect mine = ScreenRectOf(object);
  // One whose speaker is too far outside the picture to be shown covers nothing.
  const bool covered = std::ranges::any_of(FindAll<SpeechBubble>(), [&](const Ref<SpeechBubble>& other) {
    return other->shownAs_ > shownAs_ && IsSeenOver(other->object, mine);
  });
  if (covered) return true;
  // A conversation in the box has the player's eye, and its speaker's dots say who talks; a bystander's remark
  // meanwhile would talk over it.
  if (!overConversations) {
    if (!dialogue_) dialogue_ = Find<DialogCanvasContainer>();
    if (dialogue_ && dialogue_->IsBoxShown()) return true;
  }
  // The narration speaks over the whole scene; a remark meanwhile would be read in the middle of it.
  if (std::ranges::any_of(FindAll<SubtitleReader>(),
                          [](const Ref<SubtitleReader>& reader) { return reader->IsShowing(); }))
    return true;
  return WaitsForANotice(mine);
}

bool SpeechBubble::WaitsForANotice(const Rect& drawn) {
  // The objective and case notices come and go in their corner; a remark that would lie over one waits over its
  // speaker, rather than being seen far above them while the rule makes way for the notice.
  if (awaitedNotice_ && awaitedNotice_->IsActive()) return true;
  awaitedNotice_ = nullptr;
  const auto canvas = Get<Canvas>();
  const Vec2 move = canvas ? KeepOffWords::Current().MoveOf(*canvas) : Vec2(0);
  const Rect own = Rect::FromCorners(drawn.Min() - move, drawn.Max() - move);
  const Rect way = Rect::FromCorners(glm::min(own.Min(), drawn.Min()), glm::max(own.Max(), drawn.Max()));
  for (const Ref<GivesWayToDialogueAndCards>& notices : FindAll<GivesWayToDialogueAndCards>()) {
    for (auto* notice : notices->object.Children()) {
      if (notice->IsActive() && IsSeenOver(*notice, way)) awaitedNotice_ = notice;
    }
  }
  return bool(awaitedNotice_);
}

void SpeechBubble::OnLateUpdate() {
  shown_ = !GivesWay();
  for (const auto& canvas : object.GetAllInChildren<Canvas>()) canvas->SetEnabled(shown_);
}

}  // namespace sorvane
