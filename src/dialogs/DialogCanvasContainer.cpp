/*
 * Works the widgets of the dialogue box: slides the box by animator triggers, brings up answer
 * buttons and puts them away again. The box object is activated here but not deactivated, so
 * whether it is shown is judged from open_ and the fade of its canvas group. ShowOption fills and
 * reveals one button, and HideOptions resets all three for the next choice.
 */
#include "dialogs/DialogCanvasContainer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

namespace sorvane {
namespace {

// In seconds, the time a button has to open before its text appears.
constexpr float kOptionTextDelay = 0.5f;

}  // namespace

void DialogCanvasContainer::Describe(Type<DialogCanvasContainer>& type) {
  type.Field("box", &DialogCanvasContainer::box);
  type.Field("text", &DialogCanvasContainer::text);
  type.Field("optionBox", &DialogCanvasContainer::optionBox);
  type.Field("firstOption", &DialogCanvasContainer::firstOption);
  type.Field("secondOption", &DialogCanvasContainer::secondOption);
  type.Field("thirdOption", &DialogCanvasContainer::thirdOption);
  type.Field("optionBoxBackground", &DialogCanvasContainer::optionBoxBackground);
  type.Field("characterPortrait", &DialogCanvasContainer::characterPortrait);
  type.Method("DeactivateButtonBox", &DialogCanvasContainer::DeactivateButtonBox);
}

// An index of 3 or more throws, through at(). Inactive labels are included because the buttons are
// inactive between choices.
Ref<Text> DialogCanvasContainer::OptionText(std::size_t option) const {
  return Options().at(option)->object.GetInChildren<Text>(Search::IncludeInactive);
}

Ref<Animator> DialogCanvasContainer::ReadyIcon() const { return box->FindChild("TextReadyIcon")->Get<Animator>(); }

void DialogCanvasContainer::SetBoxOpen(bool open) {
  open_ = open;
  box->SetActive(true);
  const Ref<Animator> animator = box->Get<Animator>();
  // An earlier call in the same frame may have left the opposite trigger set; with both pending,
  // the later call might not win.
  animator->ResetTrigger(open ? "disappear" : "appear");
  animator->SetTrigger(open ? "appear" : "disappear");
}

// Without a CanvasGroup the fade cannot be seen, and the box counts as shown just while open_ is
// true.
bool DialogCanvasContainer::IsBoxShown() const {
  if (!box->IsActive()) return false;
  const auto group = box->Get<CanvasGroup>();
  return open_ || (group && group->alpha > 0);
}

Routine DialogCanvasContainer::ShowOption(std::size_t option, LocalizedString answer) {
  // The text is laid out from the start, so that the button has its final size while it opens.
  const Ref<Text> label = OptionText(option);
  label->font = Find<LocalizationManager>()->CurrentFont();
  label->rightToLeft = answer.writingDirection == WritingDirection::rtl;
  label->align = label->rightToLeft ? TextAlign::Right : TextAlign::Left;
  label->text = answer.formattedText;
  label->visibleCharacters = 0;
  optionBox->SetActive(true);
  Options()[option]->object.SetActive(true);
  co_await Seconds(kOptionTextDelay);
  label->visibleCharacters = Text::kAllCharacters;
}

void DialogCanvasContainer::MakeOptionsBoxesInteractable(bool interactable) {
  for (const Ref<Button>& button : Options()) button->SetEnabled(interactable);
}

void DialogCanvasContainer::DeactivateButtonBox() {
  Log::Info("I'm called");
  HideOptions();
}

void DialogCanvasContainer::HideOptions() {
  for (const Ref<Button>& button : Options()) button->object.SetActive(false);
  // ShowOption activates a button but does not enable it, so one left disabled by the last choice
  // would come back ignoring clicks.
  MakeOptionsBoxesInteractable(true);
  optionBoxBackground->SetActive(false);
  optionBox->SetActive(false);
}

}  // namespace sorvane
