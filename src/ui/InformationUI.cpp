/*
 * Switches three notice panels on and off, two of them from ConsoleSupport's sign-in and sign-out
 * events, which it hears only while enabled.
 */
#include "ui/InformationUI.h"

#include "persistence/ConsoleSupport.h"

namespace sorvane {

void InformationUI::Describe(Type<InformationUI>& type) {
  type.Field("controllerStateBG", &InformationUI::controllerStateBG);
  type.Field("signedOutUI", &InformationUI::signedOutUI);
  type.Field("newUserSignedinUI", &InformationUI::newUserSignedinUI);
}

void InformationUI::OnInstanceCreated() {
  // No notice shows until something reports a reason for it.
  for (const auto& panel : {controllerStateBG, signedOutUI, newUserSignedinUI}) Show(panel, false);
}

void InformationUI::OnEnabled() {
  ConsoleSupport::onNewUserSignIn.Subscribe(this, &InformationUI::SetNewUserSignedinUIActive);
  ConsoleSupport::onUserSignout.Subscribe(this, &InformationUI::SetSignOutUIActive);
}

void InformationUI::OnDisabled() {
  ConsoleSupport::onNewUserSignIn.Unsubscribe(this);
  ConsoleSupport::onUserSignout.Unsubscribe(this);
}

void InformationUI::Show(const Ref<Object>& panel, bool isVisible) {
  // A panel that is not assigned is skipped, so a scene may leave some out.
  if (panel) panel->SetActive(isVisible);
}

}  // namespace sorvane
