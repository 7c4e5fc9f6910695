/*
 * Answers selection and pointer events with a sound or a sprite, and fills a description line on
 * request. The components work independently of each other and expect their partners, such as an
 * Image on the same object, to be present.
 */
#include "ui/ButtonFeedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/InputPromptUiText.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "ui/Labels.h"

namespace sorvane {

void ButtonSelection::Describe(Type<ButtonSelection>& type) {
  type.Field("selectAudio", &ButtonSelection::selectAudio);
}

void ButtonSelection::OnSelect() { selectAudio->Play(); }

void ListButtonHover::Describe(Type<ListButtonHover>& type) {
  type.Field("BIsSelected", &ListButtonHover::BIsSelected);
  type.Method("startHover", &ListButtonHover::startHover);
  type.Method("stopHover", &ListButtonHover::stopHover);
}

void ListButtonHover::OnPointerEnter() { Get<Image>()->sprite = spriteHover; }

// The flag is read at the moment of leaving; changing it does not repaint the button by itself.
void ListButtonHover::OnPointerExit() { Get<Image>()->sprite = BIsSelected ? spriteSelected : spriteBackground; }

void ListButtonHover::startHover() {
  OnPointerEnter();
  Log::Info("doing this!");
}

// Unlike OnPointerExit, this goes to the plain background whatever BIsSelected says.
void ListButtonHover::stopHover() { Get<Image>()->sprite = spriteBackground; }

void DescriptionOnSelect::Describe(Type<DescriptionOnSelect>& type) {
  type.Field("strRefId", &DescriptionOnSelect::strRefId);
  type.Field("literalText", &DescriptionOnSelect::literalText);
  type.Field("textField", &DescriptionOnSelect::textField);
  type.Method("ShowDescription", &DescriptionOnSelect::ShowDescription);
}

// An id takes precedence over the literal text. The suffixed id is stored back into strRefId,
// which is why the old suffix comes off first: otherwise suffixes could pile up from call to call.
void DescriptionOnSelect::ShowDescription() {
  if (strRefId.empty()) {
    // Or a change of language would bring back the description before this one.
    textField->ClearText();
    SetLabel(*textField->Get<Text>(), literalText);
  } else {
    // The player may have changed devices since the id was given its suffix.
    strRefId = InputPromptUiText::CheckForInputRelatedTextVariationsAndAppendSuffixIfNeeded(
        InputPromptUiText::RemoveSuffix(strRefId), *Find<LocalizationManager>());
    textField->UpdateText(strRefId);
  }
}

}  // namespace sorvane
