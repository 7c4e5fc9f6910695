/*
 * Fills the user name's text from the login handler, and sets the log switch and starts analytics
 * as the game comes up.
 */
#include "platform/PlatformServices.h"

#include "engine/host/Platform.h"
#include "engine/ui/Text.h"

namespace sorvane {

void User::Describe(Type<User>& type) { type.Field("UserName", &User::UserName); }

void User::OnStarted() {
  MobileLoginHandler::Instance()->OnUserNameChange.Subscribe(this, &User::DisplayUserName);
  // Shown once here, so that the text is set even if the event never fires.
  DisplayUserName(MobileLoginHandler::_UserName);
}

void User::DisplayUserName(std::string_view Name) { UserName->text = Name; }

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) { type.Field("logOn", &AnalyticsManager::logOn); }

void AnalyticsManager::OnCreated() {
  Singleton::OnCreated();
  // This switch belongs to Log itself, so logOn reaches beyond this component.
  Log::enabled = logOn;
}

void AnalyticsManager::OnStarted() { Platform::Current().startAnalytics(); }

}  // namespace sorvane
