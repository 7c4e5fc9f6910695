/*
 * Looks up its string id, writes the result and any extra lines into the text component, and then
 * sets direction, font and alignment. This happens on the first frame, on every language change
 * and whenever a caller asks.
 */
#include "localization/LocalizedUiText.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

namespace sorvane {

void FormatedText::Describe(Type<FormatedText>& type) {
  type.Field("strRefId", &FormatedText::strRefId);
  type.Field("formatValues", &FormatedText::formatValues);
}

void LocalizedUiText::Describe(Type<LocalizedUiText>& type) {
  type.Field("strRefId", &LocalizedUiText::strRefId);
  type.Field("extraTexts", &LocalizedUiText::extraTexts);
  type.Field("adjustHorizontalAlignmentToWritingDirection",
             &LocalizedUiText::adjustHorizontalAlignmentToWritingDirection);
}

void LocalizedUiText::OnCreated() {
  textComponent = Get<engine::Text>();
  // Only logged: without a text component, later updates return early.
  if (!textComponent) Log::Error("LocalizedUiText at {} is missing a text component!", object.Name());
  localizationManager = Find<LocalizationManager>();
  LocalizationManager::OnLanguageChanged.Subscribe(this, [this](LocalizationManager&) { UpdateText(); });
}

const std::string& LocalizedUiText::Text() const { return Get<engine::Text>()->text; }

void LocalizedUiText::UpdateText(std::string_view newStrRefId) {
  strRefId = newStrRefId;
  UpdateText();
}

void LocalizedUiText::UpdateText() {
  // With localization disabled, the text already in the component stays.
  if (IsBlank(strRefId) || !textComponent || LocalizationManager::LocalizationDisabled()) return;

  const LocalizedString main = localizationManager->GetString(strRefId);
  textComponent->text = main.formattedText;
  for (const FormatedText& extra : extraTexts) {
    // Each extra text is looked up and filled with its values separately, then added on a new
    // line.
    textComponent->text +=
        "\n" + FormatWith(localizationManager->GetString(extra.strRefId).formattedText, extra.formatValues);
  }
  // The main text alone decides the direction. It must be set before UpdateFont, which derives the
  // alignment from it.
  textComponent->rightToLeft = main.writingDirection == WritingDirection::rtl;
  UpdateFont();
  // Comes last, as a subscriber may call UpdateText again with another id. The argument belongs to
  // the local result, so such a nested update can't change it.
  OnTextUpdated(main.strRefId);
}

void LocalizedUiText::UpdateFont() {
  if (!textComponent) return;
  textComponent->font = localizationManager->CurrentFont();
  if (adjustHorizontalAlignmentToWritingDirection) {
    textComponent->align = textComponent->rightToLeft ? TextAlign::Right : TextAlign::Left;
  }
}

}  // namespace sorvane
