/*
 * Gives a few independent panels their reactions to triggers, enabling and clicks; they share no
 * state with one another.
 */
#include "ui/SmallPanels.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "localization/LocalizationManager.h"
#include "ui/Labels.h"

namespace sorvane {

void MainMenuUIManager::Describe(Type<MainMenuUIManager>& type) {
  type.Field("stdButton", &MainMenuUIManager::stdButton);
  type.Field("canvas", &MainMenuUIManager::canvas);
}

void MainMenuUIManager::OnTriggerEnter(Collider& /*other*/) {
  canvas->SetActive(true);
  EventSystem::Current().Select(stdButton);
}

// Entering and leaving the scope are tied to the object's active state, so however the pop-up is
// closed, the scope goes with it.
void SignoutUI::OnEnabled() { InputScopes::EnterScope(InputScope::XBOXPopup); }

void SignoutUI::OnDisabled() { InputScopes::LeaveScope(InputScope::XBOXPopup); }

void DisconnectedPanel::Describe(Type<DisconnectedPanel>& type) {
  type.Field("txtInfo", &DisconnectedPanel::txtInfo);
  type.Field("customLocalization", &DisconnectedPanel::customLocalization);
}

void DisconnectedPanel::OnEnabled() {
  const std::string id = "ui.mm.controller-disconnect";
  if (Find<LocalizationManager>()) return SetLabel(*txtInfo, Localized(id));
  // Without a LocalizationManager the platform's language decides. It has to be set before the
  // font and the text are fetched, as both are looked up for the current language.
  customLocalization->SetCurrentLanguage(PlatformSystemLanguage::GetCurrentPlatformLanguage());
  txtInfo->font = customLocalization->GetCurrentFont();
  txtInfo->text = customLocalization->GetLocalizeText(id);
}

void ShowTrafficData::Describe(Type<ShowTrafficData>& type) {
  type.Field("trafficData", &ShowTrafficData::trafficData);
  type.Field("numberPad", &ShowTrafficData::numberPad);
  type.Method("showAndHideTrafficData", &ShowTrafficData::showAndHideTrafficData);
  type.Method("showNumberPad", &ShowTrafficData::showNumberPad);
  type.Method("hideNumberPad", &ShowTrafficData::hideNumberPad);
}

// The label names what the next click will do. The flag starts as false and is not applied until
// the first click, which shows the table and writes "Hide Data", so content should start with the
// table hidden.
void ShowTrafficData::showAndHideTrafficData() {
  trafficDataOn = !trafficDataOn;
  object.GetInChildren<Text>()->text = trafficDataOn ? "Hide Data" : "Show Data";
  trafficData->SetActive(trafficDataOn);
}

}  // namespace sorvane
