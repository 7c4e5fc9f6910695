// The notices about the controller and the signed-in user, for platforms that report such things.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class InformationUI : public PersistentSingleton<InformationUI> {
 public:
  static void Describe(Type<InformationUI>& type);

  void SetControllerStateUIActive(bool isVisible) { Show(controllerStateBG, isVisible); }
  void SetSignOutUIActive(bool isVisible) { Show(signedOutUI, isVisible); }
  void SetNewUserSignedinUIActive(bool isVisible) { Show(newUserSignedinUI, isVisible); }

 private:
  void OnInstanceCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  static void Show(const Ref<Object>& panel, bool isVisible);

  Ref<Object> controllerStateBG, signedOutUI, newUserSignedinUI;
};

}  // namespace sorvane
