/*
 * A clue card shows its name on the front and its text on the back, and flipSide swaps them. Being
 * selected highlights the card and records it in the manager above it, which can later put the
 * normal sprite back. CardRowFitter keeps the grid's cells high enough for the longest text, and
 * ScrollCluesAndGlossary turns the mouse wheel into moves of the selection.
 */
#include "communicator/FlipClueButton.h"

#include "communicator/AreaSelector.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void FlipClueButton::Describe(Type<FlipClueButton>& type) {
  type.Field("frontText", &FlipClueButton::frontText);
  type.Field("backText", &FlipClueButton::backText);
  type.Field("frontPanel", &FlipClueButton::frontPanel);
  type.Field("backPanel", &FlipClueButton::backPanel);
  type.Field("buttonNormal", &FlipClueButton::buttonNormal);
  type.Field("buttonHighlighted", &FlipClueButton::buttonHighlighted);
  type.Field("buttonSelected", &FlipClueButton::buttonSelected);
  type.Field("buttonHidden", &FlipClueButton::buttonHidden);
  type.Field("selectAudio", &FlipClueButton::selectAudio);
  type.Field("confirmAudio", &FlipClueButton::confirmAudio);
  type.Method("flipSide", &FlipClueButton::flipSide);
}

FlipClueButton& FlipClueButton::Create(const Asset<Template>& source, Object& grid, const std::string& id,
                                       const std::string& name, const std::string& text) {
  FlipClueButton& card = *Instantiate(source, {.parent = &grid})->Get<FlipClueButton>();
  // ClueSpawner looks the card up by this name when its clue is found.
  card.object.SetName(id);
  card.setClueButtonText(name, text);
  card.showFrontPanel();
  return card;
}

void FlipClueButton::setClueButtonText(const std::string& name, const std::string& clueText) {
  frontText->UpdateText(name);
  backText->UpdateText(clueText);
}

void FlipClueButton::SetButtonHidden() {
  // The grid's navigation reads this flag and passes over the card. With both panels off as well,
  // a blank card shows neither name nor text.
  Get<Selectable>()->interactable = false;
  setHiddenSprite();
  frontPanel->SetActive(false);
  backPanel->SetActive(false);
}

void FlipClueButton::UnHideButton() {
  Get<Selectable>()->interactable = true;
  setNormalSprite();
  showFrontPanel();
}

void FlipClueButton::flipSide() {
  confirmAudio->Play();
  // The front's present state decides: if it is active, false is passed and the back shows.
  ShowSide(!frontPanel->IsActiveSelf());
}

void FlipClueButton::ShowSide(bool front) {
  frontPanel->SetActive(front);
  backPanel->SetActive(!front);
}

void FlipClueButton::setNormalSprite() { Get<Image>()->sprite = buttonNormal; }
void FlipClueButton::setHighlightedSprite() { Get<Image>()->sprite = buttonHighlighted; }
void FlipClueButton::setSelectedSprite() { Get<Image>()->sprite = buttonSelected; }
void FlipClueButton::setHiddenSprite() { Get<Image>()->sprite = buttonHidden; }

float FlipClueButton::NeededHeight() const {
  // The height the text wants plus what the card has around its text box. A card 200 high with a
  // box of 160 and a text that wants 230 needs 230 + 200 - 160 = 270.
  return backText->Get<Text>()->PreferredHeight() + SizeOf(object).y - SizeOf(backText->object).y;
}

void FlipClueButton::OnSelect() {
  if (const auto manager = object.GetInParents<FlipClueButtonManager>())
    manager->currentlySelectedFlipClueButton = this;
  if (const auto areas = object.GetInParents<AreaSelector>()) areas->setSelectedArea(AreaSelector::Area::content);
  selectAudio->Play();
  setHighlightedSprite();
}

void FlipClueButtonManager::DeselectCurrentlySelectedFlipClueButton() {
  // Forgets the card as it resets it, so a second call does nothing until another card is
  // selected.
  if (const auto card = std::exchange(currentlySelectedFlipClueButton, {})) card->setNormalSprite();
}

// Kept apart because OnLateUpdate overwrites the cell's height.
void CardRowFitter::OnCreated() { leastHeight_ = Get<Grid>()->cell.y; }

void CardRowFitter::OnLateUpdate() {
  // Starts from the least height each time, so the cells can shrink again. With a least height of
  // 200 and cards that need 180 and 270, all cells become 270 high.
  float height = leastHeight_;
  for (const auto& card : object.GetAllInChildren<FlipClueButton>()) height = std::max(height, card->NeededHeight());
  Get<Grid>()->cell.y = height;
}

void ScrollCluesAndGlossary::Describe(Type<ScrollCluesAndGlossary>& type) {
  type.Field("goRaycastBlocker", &ScrollCluesAndGlossary::goRaycastBlocker);
  type.Method("SetMouseOnScrollField", &ScrollCluesAndGlossary::SetMouseOnScrollField);
}

void ScrollCluesAndGlossary::SetMouseOnScrollField(bool over) {
  Log::Info("pointer: {}", over ? "True" : "False");
  bMouseOnScrollField = over;
}

void ScrollCluesAndGlossary::OnUpdate() {
  const Input& input = Input::Current();
  const auto moved = [](const Pointer& pointer) { return pointer.delta != Vec2(0) || pointer.wentDown; };
  const bool used = std::ranges::any_of(input.Pointers(), moved) || input.MouseButtons().WentDown(MouseButton::Right);
  // Moving or pressing a pointer, or the right mouse button, removes the blocker that a turn of
  // the wheel has put up.
  if (used && goRaycastBlocker->IsActiveSelf()) {
    Log::Info("doing this");
    goRaycastBlocker->SetActive(false);
  }
  const auto selected = EventSystem::Current().Selected();
  // The wheel counts only while the pointer is over the field and a clue card is selected.
  if (!bMouseOnScrollField || input.Wheel() == 0 || !selected || !selected->Get<FlipClueButton>()) return;
  // Comes after the removal above, so the blocker ends up active in a frame that has both pointer
  // movement and a turn of the wheel.
  goRaycastBlocker->SetActive(true);
  // Only the wheel's sign is used, so a frame moves the selection one step however far the wheel
  // was turned.
  EventSystem::Current().Move(input.Wheel() > 0 ? MoveDirection::Up : MoveDirection::Down);
}

}  // namespace sorvane
