/*
 * Shows queued panels one at a time and takes turns with other tutorial cards through
 * TutorialTurns. SetNextUITutorial only queues; ShowNextUITutorial takes the front panel or waits
 * for its turn, and a completed hold ends in HideUITutorial, which arranges the follow-up.
 * nextTutorial is the panel on screen, empty when there is none, and the Tutorial input scope is
 * held along with it.
 */
#include "ui/UITutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "ui/FocusManager.h"
#include "ui/TutorialTurns.h"

namespace sorvane {

void UITutorialPanel::Describe(Type<UITutorialPanel>& type) {
  type.Field("dismissButton", &UITutorialPanel::dismissButton);
  type.Field("fillButtonImage", &UITutorialPanel::fillButtonImage);
}

void UITutorial::Describe(Type<UITutorial>& type) {
  type.Field("objective", &UITutorial::objective);
  type.Field("logs", &UITutorial::logs);
  type.Field("cases", &UITutorial::cases);
  type.Field("news", &UITutorial::news);
  type.Field("messages", &UITutorial::messages);
  type.Field("clues", &UITutorial::clues);
  type.Field("glossary", &UITutorial::glossary);
  type.Field("dialogNextOption", &UITutorial::dialogNextOption);
  type.Field("dialogChoicesT", &UITutorial::dialogChoicesT);
  type.Field("tutorialContainer", &UITutorial::tutorialContainer);
  type.Method("HideUITutorial", &UITutorial::HideUITutorial);
  type.Method("DeactivateAllTutorials", &UITutorial::DeactivateAllTutorials);
}

void UITutorial::SetNextUITutorial(Ref<Object> nextTutorialToSet) {
  listOfSetTutorials.push_back(std::move(nextTutorialToSet));
  // The panel on screen may have promised to be the last, so its wording is renewed.
  if (nextTutorial) SayWhatClosingBrings();
}

void UITutorial::SayWhatClosingBrings() {
  const Ref<LocalizedUiText> words =
      nextTutorial->Get<UITutorialPanel>()->dismissButton->object.GetInChildren<LocalizedUiText>();
  if (words) words->UpdateText(listOfSetTutorials.empty() ? "ui.tutorial.hold" : "ui.tutorial.hold-next");
}

void UITutorial::ShowNextUITutorial() {
  if (listOfSetTutorials.empty() || nextTutorial) return;
  // Where the scene has put the view away, a card would hold the player with nothing on screen.
  if (!object.IsActive()) return listOfSetTutorials.clear();
  // The panel stays in the queue while waiting, and all checks run again when the turn comes. A
  // surplus turn finds the queue empty and does nothing.
  if (TutorialTurns::ACardIsUp()) return TutorialTurns::Wait(*this, [this] { ShowNextUITutorial(); });
  nextTutorial = listOfSetTutorials.front();
  listOfSetTutorials.pop_front();

  const auto panel = nextTutorial->Get<UITutorialPanel>();
  Find<FocusManager>(Search::IncludeInactive)->SetUITutorialButton(panel->dismissButton);
  tutorialContainer->SetActive(true);
  nextTutorial->SetActive(true);
  // Comes after the pop, so the queue holds only what follows: of two panels the first says
  // "hold-next", the second "hold".
  SayWhatClosingBrings();
  InputScopes::EnterScope(InputScope::Tutorial);
  hold.Begin(*this, panel->dismissButton, panel->fillButtonImage, [this] { HideUITutorial(); });
}

void UITutorial::HideUITutorial() {
  // Lets CloseAll run with nothing on screen, without leaving a scope that was not entered or
  // reporting a card that never closed.
  if (!nextTutorial) return;
  hold.End();
  InputScopes::LeaveScope(InputScope::Tutorial);
  std::exchange(nextTutorial, {})->SetActive(false);
  Find<FocusManager>(Search::IncludeInactive)->ResetLastSelected("tutorial");
  if (listOfSetTutorials.empty()) {
    tutorialContainer->SetActive(false);
  } else {
    // Has to come before CardClosed, which does nothing when no turn is waiting: in the other
    // order the rest of a series might never come up. The container stays active for the next
    // panel.
    TutorialTurns::WaitFirst(*this, [this] { ShowNextUITutorial(); });
  }
  TutorialTurns::CardClosed();
}

void UITutorial::CloseAll() {
  // Cleared first, so that HideUITutorial finds no follow-up to queue and puts the container away.
  listOfSetTutorials.clear();
  HideUITutorial();
}

// Switches off the panel objects alone; the queue, the hold and the input scope are left as they
// are.
void UITutorial::DeactivateAllTutorials() {
  for (const auto& panel : {objective, logs, cases, news, messages, clues, glossary, dialogNextOption, dialogChoicesT})
    panel->SetActive(false);
}

}  // namespace sorvane
