// The few texts that are shown before the content, and with it the localization manager, is there.
#pragma once

#include "Game.h"
#include "engine/text/Font.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

struct PlatformSystemLanguage {
  static std::string GetCurrentPlatformLanguage() { return "en"; }
};

struct CustomLocalizationData {
  static void Describe(Type<CustomLocalizationData>& type);

  std::string key;
  /// In the order of the languages.
  std::vector<std::string> allData;
};

struct CustomLocalizationFont {
  static void Describe(Type<CustomLocalizationFont>& type) { type.Field("font", &CustomLocalizationFont::font); }

  Asset<Font> font;
};

/// A data asset. The chosen language stays with it for as long as it is loaded.
class CustomLocalization {
 public:
  enum class Languages { en_US, de_DE, zh_CN, ko_KR, ja_JP, ru_RU, ms_MY, zh_TW };

  static constexpr char kAssetName[] = "CustomLocalization";
  static void Describe(Type<CustomLocalization>& type);
  static int LanguageCount() { return static_cast<int>(EnumEntries<Languages>().size()); }

  /// Chooses the first language whose name begins with the code, or English.
  void SetCurrentLanguage(std::string_view languageCode) const;
  /// Empty for an unknown key.
  std::string GetLocalizeText(std::string_view key) const;
  Asset<Font> GetCurrentFont() const { return allFonts.at(CurrentIndex()).font; }

  std::vector<CustomLocalizationFont> allFonts;
  std::vector<CustomLocalizationData> allData;

 private:
  std::size_t CurrentIndex() const { return static_cast<std::size_t>(currentLanguage_); }

  mutable Languages currentLanguage_ = Languages::en_US;
};

/// Its id is a key of the table.
using CustomizedText = FormatedText;

/// Appends lines of that table to the text component beside it, once.
class CustomLocalizedUIText : public Component {
 public:
  static void Describe(Type<CustomLocalizedUIText>& type);

  Asset<CustomLocalization> customLocalization;
  std::vector<CustomizedText> allCustomizedText;

 private:
  void OnCreated() override;
};

}  // namespace sorvane
