/*
 * Plays the dialogue box's sounds and keeps track of the highlighted answer. When the pointer
 * enters an enabled answer, that answer becomes the EventSystem's selection; being selected, it
 * records itself in the shared OptionBoxBackground, triggers its hover animation and plays the
 * toggle sound. The recorded answer is used later to restore the highlight, or to name an answer
 * when nothing is selected.
 */
#include "dialogs/DialogWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace sorvane {
namespace {

std::string PathOfSelection() {
  const Ref<Object> selected = EventSystem::Current().Selected();
  return selected ? selected->Path() : "";
}

}  // namespace

void DialogUIAudio::Describe(Type<DialogUIAudio>& type) {
  type.Field("acDialogUIOpen", &DialogUIAudio::acDialogUIOpen);
  type.Field("acDialogUIClose", &DialogUIAudio::acDialogUIClose);
  type.Field("acDialogChoiceToggle", &DialogUIAudio::acDialogChoiceToggle);
  type.Field("acDialogChoiceSelect", &DialogUIAudio::acDialogChoiceSelect);
}

void DialogUIAudio::Play(const Asset<AudioClip>& clip) {
  // Needs an AudioSource on the same object.
  const Ref<AudioSource> source = Get<AudioSource>();
  source->clip = clip;
  source->Play();
}

void Timebar::Describe(Type<Timebar>& type) { type.Field("bar", &Timebar::bar); }

void OptionBoxBackground::Describe(Type<OptionBoxBackground>& type) {
  type.Field("firstOption", &OptionBoxBackground::firstOption);
  type.Method("FocusOnOptionBox", &OptionBoxBackground::FocusOnOptionBox);
}

void OptionBoxBackground::FocusOnOptionBox() {
  // Before any answer has been highlighted this falls back on firstOption, which therefore has to
  // be set.
  EventSystem::Current().Reselect(currentlySelectedOption ? *currentlySelectedOption : firstOption->object);
}

std::string OptionBoxBackground::GetNameOfCurrentlySelectedOption() const {
  // DialogStarter::HighlightedOption compares this with the names of the button objects.
  return currentlySelectedOption ? currentlySelectedOption->Name() : "Option 1";
}

void DialogOptionSelector::Describe(Type<DialogOptionSelector>& type) {
  type.Field("optionBoxBackground", &DialogOptionSelector::optionBoxBackground);
}

void DialogOptionSelector::OnSelect() {
  optionBoxBackground->SetSelectedOption(object);
  SetHovered(true);
  Find<DialogUIAudio>()->PlayChoiceToggleSound();
}

void DialogOptionSelector::OnDeselect() { SetHovered(false); }

void DialogOptionSelector::SetHovered(bool hovered) {
  const Ref<Animator> animator = Get<Animator>();
  // Clears the opposite trigger first; one still pending after a quick change of selection could
  // otherwise play late and leave the wrong look.
  animator->ResetTrigger(hovered ? "unhover" : "hover");
  animator->SetTrigger(hovered ? "hover" : "unhover");
}

void DialogOptionSelector::OnPointerEnter() {
  // Disabled buttons are passed over, so the pointer cannot move the highlight while the answers
  // are still opening.
  if (Get<Button>()->IsInteractable()) EventSystem::Current().Reselect(object);
}

void DialogButtonNavigation::Describe(Type<DialogButtonNavigation>& type) {
  type.Method("selectInfo", &DialogButtonNavigation::selectInfo);
  type.Method("deselectInfo", &DialogButtonNavigation::deselectInfo);
}

void DialogButtonNavigation::selectInfo() { Log::Info("Selected:{}", PathOfSelection()); }

void DialogButtonNavigation::deselectInfo() { Log::Info("Deselected{}", PathOfSelection()); }

}  // namespace sorvane
