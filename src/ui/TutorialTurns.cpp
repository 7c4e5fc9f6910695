#include "ui/TutorialTurns.h"

#include <deque>
#include "input/InputScopes.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"

namespace sorvane::TutorialTurns {
namespace {

struct Turn {
  Ref<Component> view;
  std::function<void()> show;
};

struct Waiting {
  std::deque<Turn> turns;
};

Routine ShowTheNextInAFrame() {
  // The marker keeps the player from acting between two cards.
  InputScopes::AddCutsceneMarker();
  co_await NextFrame();
  auto& turns = PerWorld<Waiting>().turns;
  while (!turns.empty() && !ACardIsUp()) {
    const Turn turn = std::move(turns.front());
    turns.pop_front();
    if (turn.view) Guarded(*turn.view, turn.show);
  }
  InputScopes::RemoveCutsceneMarker();
}

}  // namespace

bool ACardIsUp() {
  const auto panels = Find<UITutorial>(Search::IncludeInactive);
  if (panels && panels->IsShowing()) return true;
  return std::ranges::any_of(FindAll<ScreenSpaceTutorial>(Search::IncludeInactive),
                             [](const Ref<ScreenSpaceTutorial>& pictures) { return pictures->IsShowing(); });
}

void Wait(Component& view, std::function<void()> show) { PerWorld<Waiting>().turns.push_back({view, std::move(show)}); }

void CardClosed() {
  if (PerWorld<Waiting>().turns.empty()) return;
  // The interface tutorial's object stays active when its panels close; the picture view's does not.
  if (const auto host = Find<UITutorial>(Search::IncludeInactive)) host->StartRoutine(ShowTheNextInAFrame());
}

}  // namespace sorvane::TutorialTurns
