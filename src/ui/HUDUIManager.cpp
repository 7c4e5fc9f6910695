/*
 * Links the mode icons with the modes they stand for, in both directions. A press on an icon goes
 * to InvestigationController or HighlightMode, looked up at the time of the press, and does not
 * touch the picture itself. The picture changes when one of the Toggle...Active methods is called
 * with the new state. Whether an icon can be pressed is a separate flag on its button, so a mode
 * can be on while its icon is blocked.
 */
#include "ui/HUDUIManager.h"

#include "effects/HighlightMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "investigation/InvestigationController.h"

namespace sorvane {

void ModeIcon::Describe(Type<ModeIcon>& type) {
  type.Field("button", &ModeIcon::button);
  type.Field("onSprite", &ModeIcon::onSprite);
  type.Field("offSprite", &ModeIcon::offSprite);
}

void ModeIcon::Show(bool modeIsOn) const { button->Get<Image>()->sprite = modeIsOn ? onSprite : offSprite; }

void HUDUIManager::Describe(Type<HUDUIManager>& type) {
  type.Field("highlightModeIcon", &HUDUIManager::highlightModeIcon);
  type.Field("numberPadIcon", &HUDUIManager::numberPadIcon);
  type.Field("investigationModeIcon", &HUDUIManager::investigationModeIcon);
  type.Field("numberPadPrompt", &HUDUIManager::numberPadPrompt);
  type.Field("HighlightModePrompt", &HUDUIManager::HighlightModePrompt);
  type.Field("InvestigationModePrompt", &HUDUIManager::InvestigationModePrompt);
  type.Field("asHUDSound", &HUDUIManager::asHUDSound);
  type.Field("acOutlinesToggleOn", &HUDUIManager::acOutlinesToggleOn);
  type.Field("acOutlinesToggleOff", &HUDUIManager::acOutlinesToggleOff);
  type.Method("ToggleInvestigationModeFromHUD", &HUDUIManager::ToggleInvestigationModeFromHUD);
  type.Method("ToggleHighlightModeFromHUD", &HUDUIManager::ToggleHighlightModeFromHUD);
  type.Method("DisableHighlightMode", &HUDUIManager::DisableHighlightMode);
  type.Method("EnableHighlightMode", &HUDUIManager::EnableHighlightMode);
  type.Method("ShowToolTip", &HUDUIManager::ShowToolTip);
  type.Method("HideToolTip", &HUDUIManager::HideToolTip);
}

// The search includes inactive objects, so the controller is found even while its object is
// switched off.
void HUDUIManager::ToggleInvestigationModeFromHUD() {
  Find<InvestigationController>(Search::IncludeInactive)->OnToggleInvestigationMode();
}

void HUDUIManager::ToggleHighlightModeFromHUD() {
  // The icon stands for the key, and works only where the key does.
  if (!InputScopes::Allows(ActionMap::HighlightToggleActions, GameInput::togglehighlightButton)) return;
  Find<HighlightMode>()->ToggleHighlights();
}

// Blocks presses on the icon and keeps its on or off picture. A HudSymbol on the same object reads
// this flag too and dims itself.
void HUDUIManager::DisableHighlightMode() { highlightModeIcon.button->interactable = false; }
void HUDUIManager::EnableHighlightMode() { highlightModeIcon.button->interactable = true; }
void HUDUIManager::AllowNumberPadButton(bool active) { numberPadIcon.button->interactable = active; }
void HUDUIManager::AllowInvestigationModeButton(bool active) { investigationModeIcon.button->interactable = active; }

void HUDUIManager::ToggleHighlightModeActive(bool highlightModeActive) {
  highlightModeIcon.Show(highlightModeActive);
  // One source serves both sounds, so the clip has to be set before Play. Turning the mode on
  // gives acOutlinesToggleOn, turning it off acOutlinesToggleOff.
  asHUDSound->clip = highlightModeActive ? acOutlinesToggleOn : acOutlinesToggleOff;
  asHUDSound->Play();
}

void HUDUIManager::HideToolTip(const std::string& name) {
  const std::map<std::string, Ref<Object>> tooltips{{"numberpad", numberPadPrompt},
                                                    {"highlight-mode", HighlightModePrompt},
                                                    {"investigation-mode", InvestigationModePrompt}};
  // The test comes first because at() throws on a key that is not in the map. A name such as
  // "highlight", without "-mode", is only logged and leaves all three prompts as they are.
  tooltips.contains(name) ? tooltips.at(name)->SetActive(false) : Log::Info("Tooltip not found");
}

}  // namespace sorvane
