// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "platform/AchievementTrackers.h"
#include "platform/Achievements.h"
#include "platform/MobileAchievement.h"
#include "platform/PlatformIntegration.h"
#include "platform/PlatformServices.h"

namespace sorvane {

// DummyIntegration is left out because it is no Component: PlatformIntegrationProvider makes it by
// itself. A new component of this folder needs its own Add line here before content can name it.
void RegisterPlatformTypes(engine::TypeRegistry& types) {
  types.Add<PlayerPostureTracker>();
  types.Add<PlayerListeningToBandTracker>();
  types.Add<CommercialWatchTimeTracker>();
  types.Add<Achievements>();
  types.Add<MobileAchievement>();
  types.Add<PlatformIntegrationProvider>();
  types.Add<MobileLoginHandler>();
  types.Add<User>();
  types.Add<AnalyticsManager>();
  types.Add<OpenPlaytestSurvey>();
}

}  // namespace sorvane
