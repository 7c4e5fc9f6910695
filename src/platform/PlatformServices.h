// Sign-in, the user's name and analytics. No platform that the game runs on has them, so they stay inert.
#pragma once

#include "utility/Singletons.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

class MobileLoginHandler : public PersistentSingleton<MobileLoginHandler> {
 public:
  static constexpr std::string_view _UserName;
  static constexpr bool _IsLoggedIn = false;

  // Where a platform with accounts would come in. Without one there is nobody to sign in or out.
  void SigninPopup() {}
  void SignOut() {}
  void ProcessAuthentication(bool /*status*/) {}
  void OnLoginSuccess(bool /*success*/) {}

  Event<std::string_view> OnUserNameChange;
};

/// Shows the signed-in user's name.
class User : public Component {
 public:
  static void Describe(Type<User>& type);

  void DisplayUserName(std::string_view Name);

 private:
  void OnStarted() override;

  Ref<Text> UserName;
};

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static void Describe(Type<AnalyticsManager>& type);

 private:
  void OnCreated() override;
  void OnStarted() override;

  bool logOn = true;
};

/// A marker that content may carry.
class OpenPlaytestSurvey : public Component {};

}  // namespace sorvane
