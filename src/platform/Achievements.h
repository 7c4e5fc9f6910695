// The rules that decide when an achievement is earned.
#pragma once

#include "platform/AchievementNames.h"
#include "scenes/StorySceneId.h"
#include "utility/Singletons.h"

namespace sorvane {

class IPlatformIntegration;
class PlatformIntegrationProvider;

struct GameState;

/// From 0 to 7: 4 for staying with the CDI, 2 for a low standing with Zora, 1 for a failed hack.
int EndingIndex(const GameState& state);

class Achievements : public SceneSingleton<Achievements> {
 public:
  /// Queued achievements are dropped when the player leaves for a menu.
  enum class UnlockTime { Immediate, LevelStart, LevelEnd };
  /// The story scene that a rule judges by; the current one unless given.
  using Scene = std::optional<StorySceneId>;

  static constexpr float MinimumTimeSpentListeningForGroupie = 300;
  static constexpr float MinimumTimeSpentSittingForCouchPotato = 1200;
  static constexpr float MinimumUninterruptedWatchTimeForConsumer = 120;

  static void Describe(Type<Achievements>& type);

  void UnlockAchievement(AchievementNames id, UnlockTime unlockTime = UnlockTime::Immediate);
  void ResetAchievement(AchievementNames id);
  void UnlockEnding(int endingIndex);
  void UnlockMultiVerse();
  void UnlockAchievementsAtSaveLoaded(StorySceneId savegameStoryScene);

  void CheckJorusPlaza(Scene scene = {});
  void CheckCorionChurch(Scene scene = {});
  void CheckRescueMission(Scene scene = {});
  void CheckEndingsAndLauraSaved(Scene scene = {});
  void CheckSniper(Scene scene = {});
  void CheckBomber(Scene scene = {});
  void CheckMastermind(Scene scene = {});
  void CheckDataLeakedOrHidden(Scene scene = {});
  void CheckChainOrNoSmoking(Scene scene = {});
  void CheckAllSheetsCorrect(Scene scene = {});
  void CheckCatherineDating(Scene scene = {});
  void CheckShortcuts(Scene scene = {});
  void CheckGoodCopBadCop();
  void CheckZoraAgreed();
  void CheckHorace();

  // Those that others decide.
  void UnlockDataLeaked() { UnlockAchievement(AchievementNames::DATA_LEAKED); }
  void UnlockDataHidden() { UnlockAchievement(AchievementNames::DATA_HIDDEN); }
  void UnlockGroupie() { UnlockAchievement(AchievementNames::GROUPIE); }
  void UnlockConsumer() { UnlockAchievement(AchievementNames::CONSUMER); }
  void UnlockCouchPotato() { UnlockAchievement(AchievementNames::COUCH_POTATO); }
  void UnlockAfk() { UnlockAchievement(AchievementNames::AFK); }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnLevelEnd(StorySceneId previous, StorySceneId next);
  void ReportQueued(UnlockTime unlockTime);
  void UnlockIf(bool earned, AchievementNames id, UnlockTime unlockTime = UnlockTime::Immediate);
  void CallUnlockAchievement(AchievementNames id);
  IPlatformIntegration& Integration() const;

  Ref<PlatformIntegrationProvider> integrationProvider;
  std::map<UnlockTime, std::vector<AchievementNames>> queues;
};

}  // namespace sorvane
