// Remembers completed achievements in the preferences, and reports them to the games service if there is one.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class MobileAchievement : public PersistentSingleton<MobileAchievement> {
 public:
  static constexpr double kComplete = 100;

  static void Describe(Type<MobileAchievement>& type);

  void UnlockAchievement(int id, double progress = kComplete, std::function<void(bool)> callback = {});
  /// Reports all that are remembered again.
  void CheckUnlockAchievement();

  /// Their numbers in decimal, in the order in which they were earned.
  const std::vector<std::string>& Completed() const { return completeAchievement; }

 private:
  void OnEnabled() override;

  /// By achievement number.
  std::vector<std::string> _AndroidAchievementID, _IosAchievementID;
  std::vector<std::string> completeAchievement;
};

}  // namespace sorvane
