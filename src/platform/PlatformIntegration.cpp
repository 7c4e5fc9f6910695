/*
 * Keeps the list of endings seen and passes achievement unlocks on to MobileAchievement. The
 * provider makes and initialises the integration when it starts, which loads the stored list.
 * SetStat then changes the list in memory only; SaveStat has to follow to write it under the same
 * key.
 */
#include "platform/PlatformIntegration.h"

#include "persistence/ConsoleSupport.h"
#include "platform/MobileAchievement.h"

namespace sorvane {
namespace {

constexpr std::string_view kEndingsKey = "AchievementStat";

}  // namespace

void DummyIntegration::Initialize() {
  Log::Info("DummyIntegration.Initialize");
  try {
    // Without stored data the current list stays as it is, and a runtime_error while loading
    // leaves it unchanged too.
    ending_stats = ConsoleSupport::Instance()->LoadCommonData<std::vector<int>>(kEndingsKey).value_or(ending_stats);
  } catch (const std::runtime_error&) {
    Log::Info("stat is null");
  }
}

bool DummyIntegration::UnlockAchievement(AchievementNames name) {
  Log::Info("Unlocked achievement Name: {0}, Id {1}", name, static_cast<int>(name));
  MobileAchievement::Instance()->UnlockAchievement(static_cast<int>(name));
  return true;
}

bool DummyIntegration::ResetAchievement(AchievementNames name) {
  Log::Info("Reset achievement: {0}", name);
  return true;
}

void DummyIntegration::SetStat(int value) {
  // Setting 2, 5 and 2 again leaves 2, 5: each ending is kept once, in the order first seen.
  if (std::ranges::count(ending_stats, value) == 0) ending_stats.push_back(value);
}

void DummyIntegration::SaveStat() {
  if (ConsoleSupport::Instance()->WriteCommonData(ending_stats, kEndingsKey)) Log::Info(" AchievementStat Saved");
}

void PlatformIntegrationProvider::OnStarted() {
  if (DisablePlatformIntegration) Log::Warning("Platform integration is disabled");
  Integration = std::make_unique<DummyIntegration>();
  Integration->Initialize();
}

void PlatformIntegrationProvider::OnDestroyed() {
  // Integration is still null if the component is destroyed before OnStarted has run.
  if (Integration) Integration->Shutdown();
}

}  // namespace sorvane
