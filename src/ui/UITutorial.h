// Lays explanations over the communicator and the dialogue box, one at a time from a queue.
#pragma once

#include <deque>
#include "Game.h"
#include "ui/HoldToDismiss.h"

namespace engine {
class Button;
}  // namespace engine

namespace sorvane {

class FocusManager;

class UITutorialPanel : public Component {
 public:
  static void Describe(Type<UITutorialPanel>& type);

  Ref<Button> dismissButton;
  Ref<Image> fillButtonImage;
};

class UITutorial : public Component {
 public:
  static void Describe(Type<UITutorial>& type);

  void SetNextUITutorial(Ref<Object> nextTutorialToSet);
  /// Shows nothing if the queue is empty. While a panel or a picture tutorial shows, the next one waits for its
  /// dismissal. While the view is put away, the queue is forgotten instead.
  void ShowNextUITutorial();
  bool IsShowing() const { return bool(nextTutorial); }
  void HideUITutorial();
  /// Forgets the queued panels, and closes the one that shows.
  void CloseAll();
  void DeactivateAllTutorials();

  Ref<Object> objective, logs, cases, news, messages, clues, glossary, dialogNextOption, dialogChoicesT;

 private:
  /// A view that is put away takes its panels with it, as a scene that is left does: the one that shows and those
  /// that wait.
  void OnDisabled() override {
    if (!IsDestroyed()) CloseAll();
  }

  /// The card that shows says whether closing it brings another, so that a second card comes as no surprise.
  void SayWhatClosingBrings();

  Ref<Object> tutorialContainer;
  Ref<Object> nextTutorial;
  std::deque<Ref<Object>> listOfSetTutorials;
  HoldToDismiss hold;
};

}  // namespace sorvane
