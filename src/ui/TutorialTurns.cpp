#include "ui/TutorialTurns.h"

#include <deque>
#include "input/InputScopes.h"
#include "scenes/SceneHandler.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"

namespace sorvane::TutorialTurns {
namespace {

struct Turn {
  Ref<Component> view;
  std::function<void()> show;
};

/// Kept by the world and called by it every frame, so that no object of a scene, active or not, has to carry it.
class Turns : public Tracked {
 public:
  Turns() {
    World::Current().OnPhase(Phase::Routines, [this] {
      if (due_ && Time::Frame() > closedIn_) ShowTheNext();
    });
    SceneHandler::OnBeforeSwitchingScene.Subscribe(this, [this](StorySceneId, StorySceneId) { Forget(); });
  }

  bool IsDue() const { return due_; }
  void Add(Turn turn, bool first) {
    first ? waiting_.push_front(std::move(turn)) : waiting_.push_back(std::move(turn));
  }

  void Closed() {
    if (waiting_.empty() || due_) return;
    due_ = true;
    closedIn_ = Time::Frame();
    // The marker keeps the player from acting between two cards.
    InputScopes::AddCutsceneMarker();
  }

 private:
  void ShowTheNext() {
    due_ = false;
    while (!waiting_.empty() && !ACardIsUp()) {
      const Turn turn = std::move(waiting_.front());
      waiting_.pop_front();
      if (turn.view) Guarded(*turn.view, turn.show);
    }
    InputScopes::RemoveCutsceneMarker();
  }

  /// The story goes on elsewhere: what was asked for here would be out of place there, and a card still up would
  /// outlive the input scope that its scene gave it.
  void Forget() {
    waiting_.clear();
    for (const auto& panels : FindAll<UITutorial>(Search::IncludeInactive)) panels->CloseAll();
    for (const auto& pictures : FindAll<ScreenSpaceTutorial>(Search::IncludeInactive)) pictures->CloseAll();
    // A card that closes tells the queue so, and a series may ask for its next page meanwhile.
    waiting_.clear();
    // The switch has taken the marker with every other token, and leaving it again is harmless.
    if (std::exchange(due_, false)) InputScopes::RemoveCutsceneMarker();
  }

  std::deque<Turn> waiting_;
  bool due_ = false;
  std::int64_t closedIn_ = 0;
};

Turns& Service() { return PerWorld<Turns>(); }

}  // namespace

bool ACardIsUp() {
  if (Service().IsDue()) return true;
  const auto panels = Find<UITutorial>(Search::IncludeInactive);
  if (panels && panels->IsShowing()) return true;
  return std::ranges::any_of(FindAll<ScreenSpaceTutorial>(Search::IncludeInactive),
                             [](const Ref<ScreenSpaceTutorial>& pictures) { return pictures->IsShowing(); });
}

void Wait(Component& view, std::function<void()> show) { Service().Add({view, std::move(show)}, false); }

void WaitFirst(Component& view, std::function<void()> show) { Service().Add({view, std::move(show)}, true); }

void CardClosed() { Service().Closed(); }

}  // namespace sorvane::TutorialTurns
