/*
 * Looks up texts and fonts by language in a data asset and writes the chosen lines into a label.
 * The language's enum value is the index into both the fonts and each row of texts, so these must
 * follow the order of Languages. The language has to be set before a label is created, because the
 * label is filled once.
 */
#include "localization/CustomLocalization.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace sorvane {

void CustomLocalizationData::Describe(Type<CustomLocalizationData>& type) {
  type.Field("key", &CustomLocalizationData::key);
  type.Field("allData", &CustomLocalizationData::allData);
}

void CustomLocalization::Describe(Type<CustomLocalization>& type) {
  type.Field("allFonts", &CustomLocalization::allFonts);
  type.Field("allData", &CustomLocalization::allData);
}

void CustomLocalization::SetCurrentLanguage(std::string_view languageCode) const {
  const auto languages = EnumEntries<Languages>();
  // The code de gives de_DE, and zh gives zh_CN because it stands before zh_TW. The underscore
  // counts: zh-TW matches nothing and falls back to English.
  const auto found =
      std::ranges::find_if(languages, [&](const auto& entry) { return entry.name.starts_with(languageCode); });
  currentLanguage_ = found == languages.end() ? Languages::en_US : found->value;
}

std::string CustomLocalization::GetLocalizeText(std::string_view key) const {
  const auto found = std::ranges::find(allData, key, &CustomLocalizationData::key);
  // An unknown key is harmless, but a known row with too few entries for the current language
  // makes at() throw.
  return found == allData.end() ? "" : found->allData.at(CurrentIndex());
}

void CustomLocalizedUIText::Describe(Type<CustomLocalizedUIText>& type) {
  type.Field("customLocalization", &CustomLocalizedUIText::customLocalization);
  type.Field("allCustomizedText", &CustomLocalizedUIText::allCustomizedText);
}

void CustomLocalizedUIText::OnCreated() {
  if (!customLocalization) customLocalization = Asset<CustomLocalization>(CustomLocalization::kAssetName);
  if (!customLocalization.Get()) return Log::Error("Custom Localization So not found");
  if (allCustomizedText.empty()) return;

  const Ref<Text> label = Get<Text>();
  label->font = customLocalization->GetCurrentFont();
  for (const CustomizedText& line : allCustomizedText) {
    // Adds to whatever the label already holds, and ends every line with a break, the last one
    // included.
    label->text += FormatWith(customLocalization->GetLocalizeText(line.strRefId), line.formatValues) + "\n";
  }
}

}  // namespace sorvane
