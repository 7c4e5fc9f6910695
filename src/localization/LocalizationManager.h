// Looks up every text that the player reads, and knows the current language with its font and its voice-overs.
#pragma once

#include <unordered_map>

#include "engine/text/Font.h"
#include "localization/LocalizedString.h"
#include "scenes/SceneHandlerEventObserver.h"

namespace sorvane {

struct GameSettings;
struct VoiceoverPack;

/// The font of the locales that are written in one script.
struct LocaFont {
  static void Describe(Type<LocaFont>& type);

  std::string script;
  Asset<Font> font;
  /// How many pixels inline icons are raised to sit on this font's line.
  float spriteAssetBaseline = 0;
};

struct RawString {
  LookupResult lookupResult = LookupResult::Error;
  std::optional<std::string> text;
  WritingDirection writingDirection = WritingDirection::ltr;
};

class LocalizationManager : public SceneHandlerEventObserver {
 public:
  /// Every file in this folder of the content is one locale.
  static constexpr std::string_view kFolder = "localization";

  /// After every switch, and after every engine-scene load.
  static inline Event<LocalizationManager&> OnLanguageChanged;
  static void Describe(Type<LocalizationManager>& type);

  /// Never fails: a missing string is logged and gives the fallback text, or else a placeholder.
  LocalizedString GetString(std::string_view strRefId, const std::optional<std::string>& customFallbackText = {}) const;
  /// These two neither compile nor log.
  RawString GetRawStringAndWritingDirection(std::string_view strRefId) const;
  LookupResult ProbeString(std::string_view strRefId) const {
    return GetRawStringAndWritingDirection(strRefId).lookupResult;
  }

  /// A code without a file is logged and changes nothing.
  void SwitchToLanguage(std::string_view languageCode);
  void SwitchToVoiceOverLanguage(std::string_view languageCode);
  /// The default locale's pack if the voice-over locale has none; throws if that is missing too.
  const VoiceoverPack& GetVoiceovers() const;

  std::vector<std::string> AvailableLocales();
  std::vector<std::string> AvailableVoicepackLocales() const;
  std::optional<std::string> GetDisplayName(std::string_view locale) const;
  std::optional<std::string> FindLocaleByDisplayName(std::string_view displayName) const;
  Asset<Font> GetFontForLocale(std::string_view locale) const;
  static std::string GetSystemLanguageCode();
  static bool LocalizationDisabled();

  const std::string& CurrentLocale() const { return currentLocale_; }
  WritingDirection CurrentWritingDirection() const { return currentWritingDirection_; }
  const Asset<Font>& CurrentFont() const { return currentFont_; }
  const Asset<Font>& NeutralFont() const { return neutralFont; }

  Asset<Font> neutralFont{std::string(Font::kDefault)};
  Asset<Font> defaultFont{std::string(Font::kDefault)};
  std::string defaultLocale = "en_US";
  std::vector<LocaFont> fonts;
  std::vector<Asset<VoiceoverPack>> voiceoverPacks;

 private:
  struct Localization {
    XmlLocalization file;
    /// From a string id to its place in the file.
    std::unordered_map<std::string, std::size_t> index;

    const XmlLocalizedStringDefinition* Find(std::string_view strRefId) const;
  };

  void OnCreated() override;
  void OnEngineSceneLoaded0(SceneBindings& bindings) override;
  void OnSettingsLoaded(const GameSettings& settings);

  void ReadLocalizations();
  const Localization* FindLocalization(std::string_view locale) const;
  const LocaFont* FindFont(std::string_view locale) const;

  static inline Ref<LocalizationManager> instance_;

  std::vector<Localization> localizations_;
  std::string currentLocale_, currentVoiceoverLocale_;
  WritingDirection currentWritingDirection_ = WritingDirection::ltr;
  Asset<Font> currentFont_;
};

}  // namespace sorvane
