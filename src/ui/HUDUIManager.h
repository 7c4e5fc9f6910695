// The three mode icons of the heads-up display: highlight mode, number pad and investigation mode.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Button;
}  // namespace engine

namespace sorvane {

/// An icon's button, with the pictures that tell whether its mode is on.
struct ModeIcon {
  static void Describe(Type<ModeIcon>& type);

  void Show(bool modeIsOn) const;

  Ref<Button> button;
  Asset<Sprite> onSprite, offSprite;
};

class HUDUIManager : public Component {
 public:
  static void Describe(Type<HUDUIManager>& type);

  void ToggleInvestigationModeFromHUD();
  void ToggleHighlightModeFromHUD();

  void DisableHighlightMode();
  void EnableHighlightMode();
  void AllowNumberPadButton(bool active);
  void AllowInvestigationModeButton(bool active);

  void ToggleHighlightModeActive(bool highlightModeActive);
  void ToggleNumberPadActive(bool numberPadActive) { numberPadIcon.Show(numberPadActive); }
  void ToggleInvestigationModeActive(bool investigationModeActive) {
    investigationModeIcon.Show(investigationModeActive);
  }

  /// Tooltips show from the start, so there is nothing to do.
  void ShowToolTip(const std::string& /*name*/) {}
  void HideToolTip(const std::string& name);

 private:
  ModeIcon highlightModeIcon, numberPadIcon, investigationModeIcon;
  Ref<Object> numberPadPrompt, HighlightModePrompt, InvestigationModePrompt;
  Ref<AudioSource> asHUDSound;
  Asset<AudioClip> acOutlinesToggleOn, acOutlinesToggleOff;
};

}  // namespace sorvane
