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
  type.Field("buttonHidden", &FlipClueButton::buttonHidden);
  type.Field("selectAudio", &FlipClueButton::selectAudio);
  type.Field("confirmAudio", &FlipClueButton::confirmAudio);
  type.Method("flipSide", &FlipClueButton::flipSide);
}

FlipClueButton& FlipClueButton::Create(const Asset<Template>& source, Object& grid, const std::string& id,
                                       const std::string& name, const std::string& text) {
  FlipClueButton& card = *Instantiate(source, {.parent = &grid})->Get<FlipClueButton>();
  card.object.SetName(id);
  card.frontText->UpdateText(name);
  card.backText->UpdateText(text);
  card.showFrontPanel();
  return card;
}

void FlipClueButton::SetFound(bool found) {
  Get<Selectable>()->interactable = found;
  Get<Image>()->sprite = found ? buttonNormal : buttonHidden;
  frontPanel->SetActive(found);
  backPanel->SetActive(false);
}

void FlipClueButton::flipSide() {
  confirmAudio->Play();
  ShowSide(!frontPanel->IsActiveSelf());
}

void FlipClueButton::ShowSide(bool front) {
  frontPanel->SetActive(front);
  backPanel->SetActive(!front);
}

void FlipClueButton::setNormalSprite() { Get<Image>()->sprite = buttonNormal; }

float FlipClueButton::NeededHeight() const {
  return backText->Get<Text>()->PreferredHeight() + SizeOf(object).y - SizeOf(backText->object).y;
}

void FlipClueButton::OnSelect() {
  if (const auto manager = object.GetInParents<FlipClueButtonManager>())
    manager->currentlySelectedFlipClueButton = this;
  if (const auto areas = object.GetInParents<AreaSelector>()) areas->setSelectedArea(AreaSelector::Area::content);
  selectAudio->Play();
  Get<Image>()->sprite = buttonHighlighted;
}

void FlipClueButtonManager::DeselectCurrentlySelectedFlipClueButton() {
  if (const auto card = std::exchange(currentlySelectedFlipClueButton, {})) card->setNormalSprite();
}

void CardRowFitter::OnCreated() { leastHeight_ = Get<Grid>()->cell.y; }

void CardRowFitter::OnLateUpdate() {
  float height = leastHeight_;
  for (const auto& card : object.GetAllInChildren<FlipClueButton>()) height = std::max(height, card->NeededHeight());
  Get<Grid>()->cell.y = height;
}

void ScrollCluesAndGlossary::Describe(Type<ScrollCluesAndGlossary>& type) {
  type.Field("goRaycastBlocker", &ScrollCluesAndGlossary::goRaycastBlocker);
}

void ScrollCluesAndGlossary::OnUpdate() {
  const Input& input = Input::Current();
  const auto moved = [](const Pointer& pointer) { return pointer.delta != Vec2(0) || pointer.wentDown; };
  if (std::ranges::any_of(input.Pointers(), moved) || input.MouseButtons().WentDown(MouseButton::Right)) {
    goRaycastBlocker->SetActive(false);
  }
  const auto selected = EventSystem::Current().Selected();
  if (!bMouseOnScrollField || input.Wheel() == 0 || !selected || !selected->Get<FlipClueButton>()) return;
  goRaycastBlocker->SetActive(true);
  EventSystem::Current().Move(input.Wheel() > 0 ? MoveDirection::Up : MoveDirection::Down);
}

}  // namespace sorvane
