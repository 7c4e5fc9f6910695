/*
 * Opens and closes a close-up over the scene, either a picture with an optional text panel or a
 * prepared child panel. Both ways of showing meet in Open, which activates the object, stops the
 * player and enters the UI scope. Activating it also runs OnEnabled, which blocks the pause menu
 * and listens for cancel. HideItem reverses all this, and isOpen makes sure that the scope is
 * entered and left in pairs.
 */
#include "ui/ForegroundItem.h"

#include "characters/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/FocusManager.h"
#include "ui/Pause.h"

namespace sorvane {
namespace {

void AllowPause(bool allowed) {
  if (const auto pause = Find<Pause>()) pause->SetEnabled(allowed);
}

}  // namespace

// Takes what follows the last slash: "items/letter" looks for "letter". Without a slash rfind
// gives npos, and adding 1 wraps to 0, so the whole name is used.
Ref<Object> PanelNamedAfter(const Asset<Sprite>& picture, const Object& view) {
  return view.FindChild(picture.Name().substr(picture.Name().rfind('/') + 1));
}

void ForegroundItem::Describe(Type<ForegroundItem>& type) {
  type.Field("buttonPanel", &ForegroundItem::buttonPanel);
  type.Field("firstSelected", &ForegroundItem::firstSelected);
  type.Field("arSprites", &ForegroundItem::arSprites);
  type.Field("textField", &ForegroundItem::textField);
  type.Field("fillAmountImage", &ForegroundItem::fillAmountImage);
  type.Field("bStartSceneEventWhenClosing", &ForegroundItem::bStartSceneEventWhenClosing);
  type.Field("strClosingSceneEvent", &ForegroundItem::strClosingSceneEvent);
  type.Method("HideItem", &ForegroundItem::HideItem);
  type.Method("SpawnButtonPanel", &ForegroundItem::SpawnButtonPanel);
}

// The view may have been opened before its first start; without the check it would be closed again
// at once.
void ForegroundItem::OnStarted() {
  if (!isOpen) object.SetActive(false);
}

void ForegroundItem::OnEnabled() {
  GameInput::cancelButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { HideItem(); });
  AllowPause(false);
}

void ForegroundItem::OnDisabled() {
  GameInput::cancelButton.ButtonDown.Unsubscribe(this);
  AllowPause(true);
}

Ref<Image> ForegroundItem::ImageToShow() const { return object.FindChild("Panel")->Get<Image>(); }

// The index must lie within arSprites, as at() throws otherwise. That happens before the view
// opens, so the scope and the player are not touched.
void ForegroundItem::ShowItemInForeground(int imageIndex, const std::string& textID) {
  bShowPanel = false;
  ImageToShow()->sprite = arSprites.at(imageIndex);
  // HideItem leaves the picture transparent, so its colour has to be restored here.
  ImageToShow()->color = kWhite;
  const auto panel = PanelNamedAfter(arSprites.at(imageIndex), object);
  Log::Info("Text panel: {}", panel ? panel->Name() : "none");
  Open(panel);
  if (!textID.empty()) textField->UpdateText(textID);
}

void ForegroundItem::ShowForegroundPanel(int numberOfPanel) {
  bShowPanel = true;
  Open(object.Child(numberOfPanel));
}

void ForegroundItem::Open(Ref<Object> panel) {
  object.SetActive(true);
  // The old panel is hidden before the new one shows. If both are the same panel, it ends up
  // visible.
  if (textPanelToShow) textPanelToShow->SetActive(false);
  if ((textPanelToShow = std::move(panel))) textPanelToShow->SetActive(true);
  Find<PlayerController>()->Stop();
  // However often it is opened, it can be closed only once.
  if (!std::exchange(isOpen, true)) InputScopes::EnterScope(InputScope::UiOnly);
}

void ForegroundItem::HideItem() {
  // Cleared before anything else, so a second call, even one made while the closing event is
  // dispatched, returns here and does not leave the scope twice.
  if (!std::exchange(isOpen, false)) return;
  if (bStartSceneEventWhenClosing && !std::exchange(bAlreadyTriggeredSceneEvent, true))
    DispatchSceneEvent(strClosingSceneEvent);
  InputScopes::LeaveScope(InputScope::UiOnly);
  // A picture is faded out by its alpha. For a prepared panel the image was never shown, so it is
  // left alone, and the flag is reset for the next opening.
  if (!std::exchange(bShowPanel, false)) ImageToShow()->color = kWhite.WithAlpha(0);
  if (textPanelToShow) textPanelToShow->SetActive(false);
  object.SetActive(false);
  Find<FocusManager>(Search::IncludeInactive)->ResetLastSelected("foreground");
  OnUpdateConfirmationProgress(0);
  // Restarts time if it was stopped; another scale, such as 0.5, is kept.
  if (Time::Scale() == 0) Time::SetScale(1);
}

void ForegroundItem::OnUpdateConfirmationProgress(float progress) {
  if (fillAmountImage) fillAmountImage->fillAmount = progress;
}

}  // namespace sorvane
