/*
 * Keeps one current settings record and brings it into force. At the start it comes from the last
 * used slot or from defaults; later, a created savegame takes over the current record, while a
 * loaded one supplies it. Settings that were read from a slot pass SanitizeSettings before they
 * are announced through OnNewSettingsLoaded, which requests the resolution, which in turn raises
 * OnResolutionChanged and logs the display.
 */
#include "persistence/SettingsManager.h"

#include "cameras/AspectRatioEnforcer.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "localization/LocalizationManager.h"
#include "persistence/ISavegame.h"
#include "persistence/SavegameManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {
namespace {

constexpr int _minResolutionScaleFactor = 3;
constexpr float _sixteenToNine = 16.f / 9;
constexpr char kEnglish[] = "en_US";

SettingChoices<std::string> Named(std::vector<std::string> locales) {
  const auto localization = Find<LocalizationManager>();
  SettingChoices<std::string> choices{.values = std::move(locales)};
  for (const std::string& locale : choices.values) {
    choices.labels.push_back(localization->GetDisplayName(locale).value_or(locale));
  }
  return choices;
}

// German text goes with German voices and either Chinese text with zh_CN; for any other, such as
// fr_FR, it is English.
std::string VoiceoverLocaleFor(std::string_view textLocale) {
  if (textLocale == "de_DE") return "de_DE";
  return textLocale == "zh_CN" || textLocale == "zh_TW" ? "zh_CN" : kEnglish;
}

// Applied to defaults and to the settings taken over at the start, but not to those of a savegame
// that is loaded later.
void SwitchEffectsOff(GameSettings::VideoSettings& video) {
  video.reflections = video.particles = video.cameraSway = false;
}

float DisplayAspect() {
  const Vec2 size = Screen::DisplaySize();
  return size.x / size.y;
}

void Reset(std::string_view setting, float& value, float sound) {
  Log::Warning("The setting {} cannot be {}; it is reset to {}", setting, value, sound);
  value = sound;
}

std::optional<GameSettings> LastUsedSettings() {
  const auto savegames = SavegameManager::Instance();
  int slot = ISavegameManager::kNoSlot;
  std::optional<SavegameVersion> version;
  // Each step needs the one before: a readable last slot, a slot index that is not negative, and
  // then a savegame detected in it. If one fails, the caller falls back to defaults.
  if (!savegames || !savegames->LoadLastSavedSlotIndex(slot) || slot < 0) return std::nullopt;
  if (!savegames->DetectSavegame(slot, version) || !version) return std::nullopt;
  return savegames->LoadSavegameSettings(slot);
}

}  // namespace

SharedRecord<GameSettings> SettingsManager::CurrentSettings() {
  return Instance() ? Instance()->currentSettings_ : SharedRecord<GameSettings>();
}

GameSettings SettingsManager::CreateDefaultSettings(bool autoDetect) {
  GameSettings settings;
  if (autoDetect) {
    settings.locale.id = GetSystemLanguageOrEnglish();
    settings.audio.voiceoverLocale.id = VoiceoverLocaleFor(settings.locale.id);
    settings.video.resolution = GetNativeResolutionScaleFactor();
  }
  SwitchEffectsOff(settings.video);
  return settings;
}

std::string SettingsManager::GetSystemLanguageOrEnglish() {
  const std::string language = ToLower(LocalizationManager::GetSystemLanguageCode());
  // Every string starts with an empty one, so without this check the first available locale would
  // win.
  if (language.empty()) return kEnglish;
  for (const std::string& locale : Find<LocalizationManager>()->AvailableLocales()) {
    // Compared as a prefix in lower case: "de" finds de_DE. If several match, the first available
    // one is taken.
    if (ToLower(locale).starts_with(language)) return locale;
  }
  return kEnglish;
}

int SettingsManager::GetNativeResolutionScaleFactor() {
  const Vec2i display = Screen::DisplaySize();
  // The largest whole factor that fits both ways: a display 3.5 base widths wide and 2.8 base
  // heights high gives min(3, 2) = 2. One smaller than the base size still gets 1 and not 0.
  return std::max(1, std::min(display.x / GameSettings::VideoSettings::BaseResolutionWidth,
                              display.y / GameSettings::VideoSettings::BaseResolutionHeight));
}

SettingChoices<std::string> SettingsManager::GetPossibleLanguages() {
  return Named(Find<LocalizationManager>()->AvailableLocales());
}

SettingChoices<std::string> SettingsManager::GetPossibleVoiceoverLanguages() {
  return Named(Find<LocalizationManager>()->AvailableVoicepackLocales());
}

SettingChoices<int> SettingsManager::GetPossibleResolutions() {
  const int native = GetNativeResolutionScaleFactor();
  SettingChoices<int> choices;
  // Starts at 3 or, on a smaller display, at its native factor, so the list is never empty: native
  // 5 offers 3x, 4x and 5x, native 2 only 2x.
  for (int factor = std::min(native, _minResolutionScaleFactor); factor <= native; ++factor) {
    choices.labels.push_back(fmt::format("{}x", factor));
    choices.values.push_back(factor);
  }
  return choices;
}

SettingChoices<float> SettingsManager::GetPercentageValues() {
  SettingChoices<float> choices;
  // Counted in whole tenths, so that rounding errors do not add up and the last value is exactly
  // 1.
  for (int tenths = 0; tenths <= 10; ++tenths) {
    choices.labels.push_back(Format("{0:P0}", choices.values.emplace_back(static_cast<float>(tenths) / 10)));
  }
  return choices;
}

bool SettingsManager::IsFullScreenAllowed() { return AspectRatioEnforcer::IsFullscreenAllowed(); }

void SettingsManager::SanitizeSettings(GameSettings& settings) {
  // The locale is settled first, because the choice of a voice further down depends on it.
  if (std::ranges::count(GetPossibleLanguages().values, settings.locale.id) == 0) {
    settings.locale.id = GetSystemLanguageOrEnglish();
  }
  // With a native factor of 4 the choices are 3 and 4, so a stored 6 or 2 becomes 4, in full
  // screen.
  if (std::ranges::count(GetPossibleResolutions().values, settings.video.resolution) == 0) {
    settings.video.resolution = GetNativeResolutionScaleFactor();
    settings.video.fullscreen = true;
  }
  // No page offers a share outside 0 to 1; a text brightness of none would draw the dialogues black.
  const auto inRange = [](float share) { return share >= 0 && share <= 1; };
  float& brightness = settings.dialog.textBrightness;
  if (!inRange(brightness)) Reset("dialog/textBrightness", brightness, GameSettings::DialogSettings{}.textBrightness);
  using Audio = GameSettings::AudioSettings;
  const Audio defaults;
  constexpr std::pair<const char*, float Audio::*> volumes[] = {{"audio/volumeMaster", &Audio::volumeMaster},
                                                                {"audio/volumeMusic", &Audio::volumeMusic},
                                                                {"audio/volumeSound", &Audio::volumeSound},
                                                                {"audio/volumeSpeech", &Audio::volumeSpeech}};
  for (const auto& [name, volume] : volumes) {
    float& share = settings.audio.*volume;
    // 1.4 becomes 1 and -0.2 becomes 0. NaN fails both comparisons in inRange, and having no
    // nearer end it gets the default.
    if (!inRange(share)) Reset(name, share, std::isnan(share) ? defaults.*volume : Clamp01(share));
  }
  // The settings page could not show a language without voices, and the narration would fall back to another.
  const std::vector<std::string> voiced = Find<LocalizationManager>()->AvailableVoicepackLocales();
  std::string& narration = settings.audio.voiceoverLocale.id;
  // Without voice packs the stored value stays, and front() below needs at least one.
  if (!voiced.empty() && std::ranges::count(voiced, narration) == 0) {
    const std::string fitting = VoiceoverLocaleFor(settings.locale.id);
    const std::string& chosen = std::ranges::count(voiced, fitting) > 0 ? fitting : voiced.front();
    Log::Warning("The setting audio/voiceoverLocale cannot be '{}'; it is reset to {}", narration, chosen);
    narration = chosen;
  }
}

void SettingsManager::ApplyVideoSettings(bool fullScreen, int factor) {
  // AspectRatioEnforcer fits the picture into whatever window comes of this.
  Screen::Request({.fullScreen = fullScreen, .factor = factor});
  OnResolutionChanged(fullScreen, factor, DisplayAspect());
}

void SettingsManager::OnInstanceCreated() {
  // Must be subscribed before OnStarted announces the first settings, or their resolution would
  // not be applied.
  OnNewSettingsLoaded.Subscribe(this, [](const GameSettings& settings) {
    ApplyVideoSettings(settings.video.fullscreen, settings.video.resolution);
  });
  OnResolutionChanged.Subscribe(this, [](bool, int, float) { PrintInfo(); });
}

void SettingsManager::OnStarted() {
  UpdateCurrentSettings();
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this, &SettingsManager::OnCurrentSavegameChanged);
}

void SettingsManager::OnUpdate() {
  if (Input::Current().Keys().WentDown(Key::I)) PrintInfo();
}

void SettingsManager::UpdateCurrentSettings() {
  if (TestingVariables::Current().bDontInitializeSettings) {
    // In this case no slot is read, and neither the system language nor the display is asked.
    currentSettings_ = SharedRecord(CreateDefaultSettings(false));
  } else if (std::optional<GameSettings> last = LastUsedSettings()) {
    SanitizeSettings(*last);
    SwitchEffectsOff(last->video);
    currentSettings_ = SharedRecord(*last);
  } else {
    currentSettings_ = SharedRecord(CreateDefaultSettings(true));
  }
  OnNewSettingsLoaded(*currentSettings_);
}

void SettingsManager::OnCurrentSavegameChanged(ISavegame& savegame, int slotIndex, bool created) {
  // Taken once: the first act announces the savegame again, and what the player has set since then stays.
  const bool settingsUnreadable = !created && std::exchange(savegame.settingsUnreadable, false);
  if (created) {
    savegame.settings = currentSettings_;
  } else {
    // Replaced before the sanitizing, and announced only at the end, when the new settings are
    // already in force.
    if (settingsUnreadable) *savegame.settings = CreateDefaultSettings(true);
    SanitizeSettings(*savegame.settings);
    currentSettings_ = savegame.settings;
  }
  OnNewSettingsLoaded(*currentSettings_);
  if (settingsUnreadable) OnUnreadableSettingsReplaced(slotIndex);
}

void SettingsManager::PrintInfo() {
  Log::Info("Display aspect: {}", DisplayAspect());
  // Negative on a display narrower than 16:9: 16:10 gives 1.6 - 1.78, about -0.18.
  Log::Info("Difference from 16:9: {}", DisplayAspect() - _sixteenToNine);
  Log::Info("Viewport: {}x{}", Screen::Width(), Screen::Height());
}

}  // namespace sorvane
