/*
 * Selecting a button plays its sound, then has the MainMenuButtonSelectionView among its parents
 * move the highlight. That view remembers the button it lit last, and so can put its normal sprite
 * back.
 */
#include "ui/MainMenuButtonLogic.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "ui/ButtonFeedback.h"

namespace sorvane {

void MainMenuButtonLogic::Describe(Type<MainMenuButtonLogic>& type) {
  type.Field("buttonHighlighted", &MainMenuButtonLogic::buttonHighlighted);
  type.Field("buttonNormal", &MainMenuButtonLogic::buttonNormal);
  type.Field("buttonSelected", &MainMenuButtonLogic::buttonSelected);
  type.Field("buttonDisabled", &MainMenuButtonLogic::buttonDisabled);
  type.Field("audioSource", &MainMenuButtonLogic::audioSource);
}

void MainMenuButtonLogic::OnCreated() {
  if (!audioSource) audioSource = Get<AudioSource>();
  // Pause sets listenerPaused while its menu is open; a source that ignores it can still be heard
  // then.
  if (audioSource) audioSource->ignoreListenerPause = true;
}

void MainMenuButtonLogic::InitializeSprites(const Asset<Sprite>& normalSprite, const Asset<Sprite>& highlightedSprite) {
  buttonNormal = normalSprite;
  // One sprite serves both states; buttonDisabled stays as content set it.
  buttonHighlighted = buttonSelected = highlightedSprite;
  setNormalSprite();
}

void MainMenuButtonLogic::Show(const Asset<Sprite>& sprite) { Get<Image>()->sprite = sprite; }

void MainMenuButtonLogic::OnSelect() {
  if (audioSource) audioSource->Play();
  object.GetInParents<MainMenuButtonSelectionView>()->setHighlightedItem(object);
  if (const auto description = Get<DescriptionOnSelect>()) description->ShowDescription();
}

void MainMenuButtonSelectionView::setHighlightedItem(Object& itemToHighlight) {
  // The old item is reset first, so selecting the item that is already highlighted still ends with
  // its highlighted sprite.
  if (currentlyHighlightedItem) currentlyHighlightedItem->Get<MainMenuButtonLogic>()->setNormalSprite();
  currentlyHighlightedItem = itemToHighlight;
  itemToHighlight.Get<MainMenuButtonLogic>()->setHighlightedSprite();
}

}  // namespace sorvane
