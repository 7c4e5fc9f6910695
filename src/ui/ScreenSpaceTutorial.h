// Picture tutorials over the whole screen: one picture dismissed by holding confirm, or pages to leaf through.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"
#include "ui/HoldToDismiss.h"

namespace engine {
class Button;
}  // namespace engine

namespace sorvane {

class FocusManager;
class LocalizedUiText;

/// On a child of the tutorial view whose name is the tutorial's id: a picture and a caption's id for each page.
class MultiPageTutorial : public Component {
 public:
  static void Describe(Type<MultiPageTutorial>& type);

  std::vector<Asset<Sprite>> tutorialSprites;
  std::vector<std::string> tutorialIDs;
};

class ScreenSpaceTutorial : public Component {
 public:
  static void Describe(Type<ScreenSpaceTutorial>& type);

  void ShowItemInForeground(int imageIndex, const std::string& textID = {});
  void HideItem();

  void ShowMultiPageTutorial(const std::string& tutorialID);
  void ShowNextTutorialPage() { TurnTo(currentTutorialPage + 1); }
  void ShowPreviousTutorialPage() { TurnTo(currentTutorialPage - 1); }
  void HideMultiPageTutorial();
  const Ref<Button>& MoveRightButton() const { return moveRightButton; }
  /// A tutorial asked for while this or another shows waits for its turn.
  bool IsShowing() const { return object.IsActive() && (hold.IsListening() || multiPageTutorial); }
  /// Closes the picture or the pages that show.
  void CloseAll() {
    HideItem();
    HideMultiPageTutorial();
  }

 private:
  void OnStarted() override { object.SetActive(false); }
  /// The view switches itself on and off, but lies within what the scene may put away: a card shown there would hold
  /// the player with nothing on screen, and is not shown.
  bool IsPutAway() const { return object.Parent() && !object.Parent()->IsActive(); }
  /// A card whose view is put away is closed as if dismissed, so that it holds nobody with nothing on screen.
  void OnDisabled() override;
  void TurnTo(int page);
  void ShowPicture(const Asset<Sprite>& picture, const std::string& textID);
  void ShowButtons(bool left, bool right, bool closeTutorial, bool close);
  void Close();

  std::vector<Asset<Sprite>> arSprites;
  Ref<LocalizedUiText> textField;
  Ref<Image> imageToShow, fillAmountImage;
  Ref<Button> moveLeftButton, moveRightButton, closeTutorialButton, closeButton;

  Ref<MultiPageTutorial> multiPageTutorial;
  int currentTutorialPage = 0;
  Ref<Object> textPanelToShow;
  HoldToDismiss hold;
};

/// The selection follows the pointer onto it. Its image's focusSprite lights it up.
class MultipageTutorialButton : public Component, public SelectionListener, public HoverListener {
 public:
  void OnSelect() override { Log::Info("selected: {}", object.Name()); }
  void OnDeselect() override { Log::Info("deselected: {}", object.Name()); }
  void OnPointerEnter() override;
};

/// Marks the object that carries the tutorial view.
class SSTutorialIdentifier : public Component {};

}  // namespace sorvane
