/*
 * Reads the locale files into memory and answers lookups by string id, first from the current
 * locale and then from the default one. Loaded settings drive the language: a switch sets locale,
 * writing direction, font and icon height together, and then OnLanguageChanged lets subscribers
 * look their texts up again. Voice-overs have a locale of their own, which is resolved to a pack
 * only on request. While the testing settings disable localization, lookups give Error and both
 * switch methods change nothing.
 */
#include "localization/LocalizationManager.h"

#include "dialogs/VoiceoverPack.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/ui/Text.h"
#include "localization/CompileText.h"
#include "localization/CustomLocalization.h"
#include "persistence/SettingsManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {
namespace {

constexpr std::string_view kDisabledNotice = "Localizations are disabled in testing settings.";

// Without an entry the height goes back to 0, so that the previous language's value does not
// linger.
void UpdateTextSpriteBaseline(const LocaFont* entry) {
  PerWorld<InlineIcons>().raise = entry ? entry->spriteAssetBaseline : 0;
}

}  // namespace

void LocaFont::Describe(Type<LocaFont>& type) {
  type.Field("script", &LocaFont::script);
  type.Field("font", &LocaFont::font);
  type.Field("spriteAssetBaseline", &LocaFont::spriteAssetBaseline);
}

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("neutralFont", &LocalizationManager::neutralFont);
  type.Field("defaultFont", &LocalizationManager::defaultFont);
  type.Field("defaultLocale", &LocalizationManager::defaultLocale);
  type.Field("fonts", &LocalizationManager::fonts);
  type.Field("voiceoverPacks", &LocalizationManager::voiceoverPacks);
}

void LocalizationManager::OnCreated() {
  // A second manager removes itself before it subscribes to anything, which leaves the first one
  // in charge.
  if (instance_) return object.Destroy();
  instance_ = this;
  SceneHandlerEventObserver::OnCreated();
  SettingsManager::OnNewSettingsLoaded.Subscribe(this, &LocalizationManager::OnSettingsLoaded);

  ReadLocalizations();
  if (!FindLocalization(defaultLocale))
    Log::Error("There is no localization file for the default locale {}", defaultLocale);
  // The default locale holds until settings are loaded. If its file is missing, that is only
  // logged, and lookups then find nothing to fall back on.
  currentLocale_ = currentVoiceoverLocale_ = defaultLocale;
  currentFont_ = defaultFont;
}

void LocalizationManager::OnEngineSceneLoaded0(SceneBindings&) {
  // Texts in the new scene may have missed the last switch, so the current language is announced
  // again.
  if (!LocalizationDisabled()) OnLanguageChanged(*this);
}

void LocalizationManager::OnSettingsLoaded(const GameSettings& settings) {
  SwitchToLanguage(settings.locale.id);
  // Set directly, so it is kept even while localization is disabled; GetVoiceovers then passes it
  // over for the default locale.
  currentVoiceoverLocale_ = settings.audio.voiceoverLocale.id;
}

void LocalizationManager::ReadLocalizations() {
  // Files are read once. Later calls return here, unless no file could be read before.
  if (!localizations_.empty()) return;
  const Content& content = Content::Current();
  for (const std::string& name : content.List(kFolder)) {
    try {
      Localization read{
          DeserializeFromXml<XmlLocalization>(content.Read(fmt::format("{}/{}", kFolder, name)).value_or(""))};
      // Other methods dereference the direction without a check and rely on files without one
      // being rejected here.
      if (!read.file.direction) throw XmlError("The attribute 'direction' is missing");
      // The index stores positions, which stay valid when the whole Localization is moved below.
      // If an id occurs twice in a file, the later string wins.
      for (std::size_t i = 0; i < read.file.strings.size(); ++i) read.index[read.file.strings[i].id] = i;

      // A second file for the same locale replaces the first one entirely and takes its place in
      // the list; their strings are not merged.
      const auto earlier =
          std::ranges::find(localizations_, read.file.locale, [](auto& each) { return each.file.locale; });
      (earlier == localizations_.end() ? localizations_.emplace_back() : *earlier) = std::move(read);
    } catch (const XmlError& error) {
      Log::Error("Could not read localization for asset: {} (file missing or corrupt?)", name);
      Log::Error(error.what());
    }
  }
}

const XmlLocalizedStringDefinition* LocalizationManager::Localization::Find(std::string_view strRefId) const {
  const auto found = index.find(std::string(strRefId));
  return found == index.end() ? nullptr : &file.strings[found->second];
}

const LocalizationManager::Localization* LocalizationManager::FindLocalization(std::string_view locale) const {
  const auto found = std::ranges::find_if(localizations_, [&](auto& each) { return each.file.locale == locale; });
  return found == localizations_.end() ? nullptr : &*found;
}

// Goes from locale to script to font entry, so locales that share a script share an entry. Null if
// the locale has no file or its script has no entry.
const LocaFont* LocalizationManager::FindFont(std::string_view locale) const {
  const Localization* localization = FindLocalization(locale);
  if (!localization) return nullptr;
  const auto found = std::ranges::find(fonts, localization->file.script, &LocaFont::script);
  return found == fonts.end() ? nullptr : &*found;
}

RawString LocalizationManager::GetRawStringAndWritingDirection(std::string_view strRefId) const {
  if (LocalizationDisabled()) return {};
  if (const Localization* current = FindLocalization(currentLocale_)) {
    const auto* entry = current->Find(strRefId);
    // An entry without text counts as missing here, so that the default locale gets its chance.
    if (entry && entry->text) return {LookupResult::Found, entry->text, *current->file.direction};
  }
  if (const Localization* original = FindLocalization(defaultLocale)) {
    // Here an entry without text is still returned, as Fallback with a null text. Callers must
    // therefore check the text as well as the result.
    if (const auto* entry = original->Find(strRefId))
      return {LookupResult::Fallback, entry->text, *original->file.direction};
  }
  return {};
}

LocalizedString LocalizationManager::GetString(std::string_view strRefId,
                                               const std::optional<std::string>& customFallbackText) const {
  auto [lookupResult, rawText, direction] = GetRawStringAndWritingDirection(strRefId);
  const bool undefined = lookupResult == LookupResult::Error;
  if (undefined) {
    Log::Warning("Localized string with id '{}' not defined in current and original localization file!", strRefId);
    // The custom text serves only ids that neither file defines. An id whose entry is empty in the
    // default locale gets the placeholder instead.
    rawText = customFallbackText;
  } else if (lookupResult == LookupResult::Fallback) {
    Log::Warning("Localized string with id '{}' not defined in current localization file; using fallback", strRefId);
    if (!rawText) Log::Warning("rawText is null for strRefId {}; there may be an empty xml tag somewhere", strRefId);
  }

  auto compiled = rawText ? CompileText(*rawText, undefined ? "(fallback) text" : "text") : std::nullopt;
  if (!compiled) {
    const std::string placeholder = LocalizedString::Placeholder(strRefId);
    return {lookupResult, std::string(strRefId), placeholder, placeholder, direction};
  }
  // A custom fallback text is only displayed: its instructions are dropped, so it can't start
  // scene events or pauses.
  if (undefined) compiled->instructions.clear();
  return {lookupResult,        std::string(strRefId),
          std::move(*rawText), std::move(compiled->displayText),
          direction,           std::move(compiled->instructions)};
}

void LocalizationManager::SwitchToLanguage(std::string_view languageCode) {
  if (LocalizationDisabled()) return Log::Info(kDisabledNotice);
  const Localization* localization = FindLocalization(languageCode);
  if (!localization) return Log::Error("There is no localization file for the locale {}", languageCode);

  // All state is set before the event goes out, because subscribers read the current locale and
  // font from within it.
  currentLocale_ = localization->file.locale;
  currentWritingDirection_ = *localization->file.direction;
  currentFont_ = GetFontForLocale(currentLocale_);
  UpdateTextSpriteBaseline(FindFont(currentLocale_));
  OnLanguageChanged(*this);
}

void LocalizationManager::SwitchToVoiceOverLanguage(std::string_view languageCode) {
  if (LocalizationDisabled()) return Log::Info(kDisabledNotice);
  // Not checked against the packs; GetVoiceovers deals with a locale that has none.
  currentVoiceoverLocale_ = languageCode;
}

const VoiceoverPack& LocalizationManager::GetVoiceovers() const {
  // The wanted locale comes first and the default second, so a default pack is chosen only after
  // the whole list has failed to match.
  for (const std::string& locale : {LocalizationDisabled() ? defaultLocale : currentVoiceoverLocale_, defaultLocale}) {
    for (const auto& pack : voiceoverPacks) {
      if (pack->locale == locale) return *pack;
    }
  }
  throw std::out_of_range(fmt::format("There is no voice-over pack for the default locale {}", defaultLocale));
}

std::vector<std::string> LocalizationManager::AvailableLocales() {
  // Makes the list available even if OnCreated has not yet read the files.
  ReadLocalizations();
  std::vector<std::string> locales;
  for (const Localization& each : localizations_) locales.push_back(each.file.locale);
  return locales;
}

std::vector<std::string> LocalizationManager::AvailableVoicepackLocales() const {
  std::vector<std::string> locales;
  for (const auto& pack : voiceoverPacks) locales.push_back(pack->locale);
  return locales;
}

std::optional<std::string> LocalizationManager::GetDisplayName(std::string_view locale) const {
  const Localization* localization = FindLocalization(locale);
  return localization ? std::optional(localization->file.displayName) : std::nullopt;
}

// If two locales share a display name, the one earlier in the list is returned.
std::optional<std::string> LocalizationManager::FindLocaleByDisplayName(std::string_view displayName) const {
  for (const Localization& each : localizations_) {
    if (each.file.displayName == displayName) return each.file.locale;
  }
  return std::nullopt;
}

Asset<Font> LocalizationManager::GetFontForLocale(std::string_view locale) const {
  const LocaFont* entry = FindFont(locale);
  // An entry may exist just for its icon height; with no font set, the default font is used.
  return entry && entry->font ? entry->font : defaultFont;
}

std::string LocalizationManager::GetSystemLanguageCode() {
  return ToLower(PlatformSystemLanguage::GetCurrentPlatformLanguage());
}

bool LocalizationManager::LocalizationDisabled() { return TestingVariables::Current().bDisableLocalization; }

}  // namespace sorvane
