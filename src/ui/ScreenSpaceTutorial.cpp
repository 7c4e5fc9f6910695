/*
 * Shows one tutorial card at a time, either a single picture or a set of pages, and holds the
 * player's input in a scope meanwhile. Both Show methods give up if the view is put away and queue
 * themselves with TutorialTurns if a card is up. Each has its own Hide method, which leaves the
 * scope it entered and ends in Close. TurnTo does all the paging.
 */
#include "ui/ScreenSpaceTutorial.h"

#include "characters/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "ui/FocusManager.h"
#include "ui/ForegroundItem.h"
#include "ui/TutorialTurns.h"

namespace sorvane {
namespace {

Ref<FocusManager> Focus() { return Find<FocusManager>(Search::IncludeInactive); }

}  // namespace

void MultiPageTutorial::Describe(Type<MultiPageTutorial>& type) {
  type.Field("tutorialSprites", &MultiPageTutorial::tutorialSprites);
  type.Field("tutorialIDs", &MultiPageTutorial::tutorialIDs);
}

void ScreenSpaceTutorial::Describe(Type<ScreenSpaceTutorial>& type) {
  type.Field("arSprites", &ScreenSpaceTutorial::arSprites);
  type.Field("textField", &ScreenSpaceTutorial::textField);
  type.Field("imageToShow", &ScreenSpaceTutorial::imageToShow);
  type.Field("fillAmountImage", &ScreenSpaceTutorial::fillAmountImage);
  type.Field("moveLeftButton", &ScreenSpaceTutorial::moveLeftButton);
  type.Field("moveRightButton", &ScreenSpaceTutorial::moveRightButton);
  type.Field("closeTutorialButton", &ScreenSpaceTutorial::closeTutorialButton);
  type.Field("closeButton", &ScreenSpaceTutorial::closeButton);
  type.Method("HideItem", &ScreenSpaceTutorial::HideItem);
  type.Method("HideMultiPageTutorial", &ScreenSpaceTutorial::HideMultiPageTutorial);
  type.Method("ShowNextTutorialPage", &ScreenSpaceTutorial::ShowNextTutorialPage);
  type.Method("ShowPreviousTutorialPage", &ScreenSpaceTutorial::ShowPreviousTutorialPage);
}

void ScreenSpaceTutorial::ShowItemInForeground(int imageIndex, const std::string& textID) {
  if (IsPutAway()) return;
  if (TutorialTurns::ACardIsUp()) {
    // Captured by value, because textID is a reference that may be gone when the turn comes. The
    // whole method runs again then, including the check for a view that is put away.
    return TutorialTurns::Wait(*this, [=, this] { ShowItemInForeground(imageIndex, textID); });
  }
  Focus()->defaultScreenSpaceTutorialSelection = closeButton;
  ShowButtons(false, false, false, true);
  object.SetActive(true);
  ShowPicture(arSprites.at(imageIndex), textID);
  // Empty when the picture has no panel of its own, which is why HideItem checks it.
  if ((textPanelToShow = PanelNamedAfter(arSprites.at(imageIndex), object))) textPanelToShow->SetActive(true);

  Find<PlayerController>()->Stop();
  InputScopes::EnterScope(InputScope::Tutorial);
  hold.Begin(*this, closeButton, fillAmountImage, [this] { HideItem(); });
}

void ScreenSpaceTutorial::HideItem() {
  // Lets CloseAll call this while pages or nothing at all are showing, and keeps the scope from
  // being left twice.
  if (!hold.IsListening()) return;
  hold.End();
  InputScopes::LeaveScope(InputScope::Tutorial);
  // Made transparent here; ShowPicture turns it opaque again for the next card.
  imageToShow->color = kWhite.WithAlpha(0);
  if (textPanelToShow) textPanelToShow->SetActive(false);
  // Only a stopped clock is set going again; a scale of 0.5, say, is left as it is.
  if (Time::Scale() == 0) Time::SetScale(1);
  Close();
}

void ScreenSpaceTutorial::ShowMultiPageTutorial(const std::string& tutorialID) {
  if (IsPutAway()) return;
  if (TutorialTurns::ACardIsUp()) return TutorialTurns::Wait(*this, [=, this] { ShowMultiPageTutorial(tutorialID); });
  // Set before TurnTo, which reads its pages from it.
  multiPageTutorial = object.FindChild(tutorialID)->Get<MultiPageTutorial>();
  object.SetActive(true);
  TurnTo(0);
  InputScopes::EnterScope(InputScope::UiOnly);
}

// Needs at least one page, and a caption id for each sprite. With 3 pages, page 0 offers only
// right, page 1 left and right, page 2 left and close. Asking for page 3 is clamped to 2.
void ScreenSpaceTutorial::TurnTo(int page) {
  const int lastPage = static_cast<int>(multiPageTutorial->tutorialSprites.size()) - 1;
  currentTutorialPage = std::clamp(page, 0, lastPage);
  ShowPicture(multiPageTutorial->tutorialSprites[currentTutorialPage],
              multiPageTutorial->tutorialIDs.at(currentTutorialPage));

  const bool last = currentTutorialPage == lastPage;
  ShowButtons(currentTutorialPage > 0, !last, last, false);
  const Ref<Button> onward = last ? closeTutorialButton : moveRightButton;
  // Either direction leads from the left button to the one other button that shows, which changes
  // on the last page. The default selection follows it, so it never rests on a hidden button.
  moveLeftButton->navigation = {.mode = NavigationMode::Explicit, .left = onward, .right = onward};
  Focus()->defaultScreenSpaceTutorialSelection = onward;
  Focus()->ResetLastSelected("screenspace-tutorial");
}

void ScreenSpaceTutorial::HideMultiPageTutorial() {
  // Emptied before Close, so a second call on the way returns here and the scope is left once.
  if (!std::exchange(multiPageTutorial, {})) return;
  InputScopes::LeaveScope(InputScope::UiOnly);
  Close();
}

// Also reached when Close switches the object off. Both Hide methods have cleared their state by
// then and return at once.
void ScreenSpaceTutorial::OnDisabled() {
  // Going with the scene is the scene's own affair.
  if (!IsDestroyed()) CloseAll();
}

void ScreenSpaceTutorial::Close() {
  object.SetActive(false);
  if (const auto focus = Focus()) focus->ResetLastSelected("screenspace-tutorial");
  // Comes last, so that a waiting card finds this one fully taken down.
  TutorialTurns::CardClosed();
}

void ScreenSpaceTutorial::ShowPicture(const Asset<Sprite>& picture, const std::string& textID) {
  imageToShow->sprite = picture;
  imageToShow->color = kWhite;
  // Without an id, the text field is left as it is.
  if (!textID.empty()) textField->UpdateText(textID);
}

void ScreenSpaceTutorial::ShowButtons(bool left, bool right, bool closeTutorial, bool close) {
  moveLeftButton->object.SetActive(left);
  moveRightButton->object.SetActive(right);
  closeTutorialButton->object.SetActive(closeTutorial);
  closeButton->object.SetActive(close);
}

void MultipageTutorialButton::OnPointerEnter() { Get<Button>()->Select(); }

}  // namespace sorvane
