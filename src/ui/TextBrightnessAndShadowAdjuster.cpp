/*
 * Scales a text's colour and shadow by a brightness factor. The value arrives from the current
 * settings at the start, then from confirmed settings, a change of savegame or the settings
 * panel's preview, and all of them end in Adjust.
 */
#include "ui/TextBrightnessAndShadowAdjuster.h"

#include "engine/ui/Text.h"
#include "persistence/SavegameManager.h"
#include "ui/GameSettingsPanel.h"
#include "utility/EngineUtils.h"

namespace sorvane {

namespace {

constexpr float _grayscaleTextShadowColorValue = 0.175f;
constexpr float _coloredTextShadowColorValue = 0.35f;
constexpr float _shadowColorAlpha = 0.5f;

/// The V of hue, saturation and value.
float ValueOf(Color color) { return std::max({color.r, color.g, color.b}); }

}  // namespace

void TextBrightnessAndShadowAdjuster::OnCreated() {
  textComponent = Get<Text>();
  if (!textComponent) {
    Log::Error("TextBrightnessAndShadowAdjuster at {} is missing a text component!", object.Name());
    return DestroyComponentNow();
  }
  // Has to be read before the first Adjust, since from then on the colour is a dimmed one.
  textFullBrightness = ValueOf(textComponent->color);
  SettingsManager::OnGameSettingsConfirmed.Subscribe(
      this, [this](const GameSettings& settings) { Adjust(settings.dialog.textBrightness); });
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this,
                                                      [this](ISavegame& savegame, int /*slotIndex*/, bool /*created*/) {
                                                        Adjust(savegame.settings->dialog.textBrightness);
                                                      });
  GameSettingsPanel::OnTextBrightnessChanged.Subscribe(this, &TextBrightnessAndShadowAdjuster::Adjust);
}

void TextBrightnessAndShadowAdjuster::OnStarted() {
  if (const auto settings = SettingsManager::CurrentSettings()) Adjust(settings->dialog.textBrightness);
}

// Works from the undimmed value, so repeated calls do not add up. A colour of (0.8, 0.4, 0.2)
// gives the tint (1, 0.5, 0.25); brightness 0.5 makes the text (0.4, 0.2, 0.1) and its shadow
// (0.175, 0.0875, 0.04375). A later call with 1 restores the first colour.
void TextBrightnessAndShadowAdjuster::Adjust(float brightness) {
  Color& color = textComponent->color;
  // At brightness 0 the text turns black, and dividing by its value would fail; the tint from the
  // call before is kept instead.
  if (const float value = ValueOf(color); value > 0) tint_ = color * (1 / value);
  color = (tint_ * (textFullBrightness * brightness)).WithAlpha(color.a);
  const float shade = EngineUtils::IsGrayscale(color) ? _grayscaleTextShadowColorValue : _coloredTextShadowColorValue;
  textComponent->shadow = (tint_ * (shade * brightness)).WithAlpha(_shadowColorAlpha);
}

float TextBrightnessAndShadowAdjuster::GetShadowBrightness() const { return ValueOf(textComponent->shadow); }

}  // namespace sorvane
