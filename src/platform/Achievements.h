// The rules that decide when an achievement is earned.
#pragma once

#include "platform/AchievementNames.h"
#include "scenes/StorySceneId.h"
#include "utility/Singletons.h"

namespace sorvane {

class IPlatformIntegration;
class ISceneDirector;
class PlatformIntegrationProvider;

struct GameState;

/// From 0 to 7: 4 for staying with the CDI, 2 for a low standing with Zora, 1 for a failed hack.
int EndingIndex(const GameState& state);

// Keeps no record of what has been earned: a rule that still holds reports again whenever it is
// called. What waits in the queues lives in this instance alone and is not written to the savegame
// here.
class Achievements : public SceneSingleton<Achievements> {
 public:
  /// Queued achievements are dropped when the player leaves for a menu.
  enum class UnlockTime { Immediate, LevelStart, LevelEnd };
  /// The story scene that a rule judges by; the current one unless given.
  using Scene = std::optional<StorySceneId>;

  // The trackers compare these three with sums of Time::Delta, and reaching the value exactly is
  // enough. This one and the next are held against totals in GameState.
  static constexpr float MinimumTimeSpentListeningForGroupie = 300;
  static constexpr float MinimumTimeSpentSittingForCouchPotato = 1200;
  // Held against a single stay in the commercial's zone, which starts from zero after each exit.
  static constexpr float MinimumUninterruptedWatchTimeForConsumer = 120;

  static void Describe(Type<Achievements>& type);

  // Immediate reaches the integration before this returns. LevelStart waits for the next story
  // scene to load, LevelEnd for the next switch to a game scene.
  void UnlockAchievement(AchievementNames id, UnlockTime unlockTime = UnlockTime::Immediate);
  // Acts at once and leaves the queues alone, so an id that is still waiting there is reported
  // later all the same.
  void ResetAchievement(AchievementNames id);
  // Expects an index as EndingIndex returns it, from 0 to 7. Any ending also earns
  // FIRST_PLAYTHROUGH.
  void UnlockEnding(int endingIndex);
  void UnlockMultiVerse();
  // Reads the current GameState and GameCell, so the savegame that the scene comes from must
  // already be the current one.
  void UnlockAchievementsAtSaveLoaded(StorySceneId savegameStoryScene);

  // In this and the following rules an omitted scene means the current story scene, which needs a
  // living SceneHandler.
  void CheckJorusPlaza(Scene scene = {});
  void CheckCorionChurch(Scene scene = {});
  void CheckRescueMission(Scene scene = {});
  // Changes more than achievements: it also stores the ending in the platform's statistics.
  void CheckEndingsAndLauraSaved(Scene scene = {});
  void CheckSniper(Scene scene = {});
  void CheckBomber(Scene scene = {});
  void CheckMastermind(Scene scene = {});
  void CheckDataLeakedOrHidden(Scene scene = {});
  void CheckChainOrNoSmoking(Scene scene = {});
  void CheckAllSheetsCorrect(Scene scene = {});
  void CheckCatherineDating(Scene scene = {});
  void CheckShortcuts(Scene scene = {});
  // This and the next two judge by counters alone, so they can be called in any scene.
  void CheckGoodCopBadCop();
  void CheckZoraAgreed();
  void CheckHorace();

  // These ask no questions. Content may bind them.
  void UnlockJorusPlaza() { UnlockAchievement(AchievementNames::JORUS_PLAZA); }
  void UnlockCorionChurch() { UnlockAchievement(AchievementNames::CORION_CHURCH); }
  void UnlockRescueMission() { UnlockAchievement(AchievementNames::RESCUE_MISSION); }
  void UnlockSniper() { UnlockAchievement(AchievementNames::SNIPER); }
  void UnlockBomber() { UnlockAchievement(AchievementNames::BOMBER); }
  void UnlockMastermind() { UnlockAchievement(AchievementNames::MASTERMIND); }
  void UnlockDataLeaked() { UnlockAchievement(AchievementNames::DATA_LEAKED); }
  void UnlockDataHidden() { UnlockAchievement(AchievementNames::DATA_HIDDEN); }
  void UnlockChainSmoking() { UnlockAchievement(AchievementNames::CHAIN_SMOKING); }
  void UnlockNoSmoking() { UnlockAchievement(AchievementNames::NO_SMOKING); }
  void UnlockGroupie() { UnlockAchievement(AchievementNames::GROUPIE); }
  void UnlockAllSheetsCorrect() { UnlockAchievement(AchievementNames::ALL_SHEETS_CORRECT); }
  void UnlockLauraSaved() { UnlockAchievement(AchievementNames::LAURA_SAVED); }
  void UnlockCatherineDating() { UnlockAchievement(AchievementNames::CATHERINE_DATING); }
  void UnlockConsumer() { UnlockAchievement(AchievementNames::CONSUMER); }
  void UnlockCouchPotato() { UnlockAchievement(AchievementNames::COUCH_POTATO); }
  void UnlockAfk() { UnlockAchievement(AchievementNames::AFK); }
  void UnlockShortcuts() { UnlockAchievement(AchievementNames::SHORTCUTS); }
  // This and the next four are held back until the level ends. They are lost if the player leaves
  // for a menu first, and the rule must then be checked again.
  void UnlockHoraceFed() { UnlockAchievement(AchievementNames::HORACE_FED, UnlockTime::LevelEnd); }
  void UnlockHoracePet() { UnlockAchievement(AchievementNames::HORACE_PET, UnlockTime::LevelEnd); }
  void UnlockGoodCop() { UnlockAchievement(AchievementNames::GOOD_COP, UnlockTime::LevelEnd); }
  void UnlockBadCop() { UnlockAchievement(AchievementNames::BAD_COP, UnlockTime::LevelEnd); }
  void UnlockZoraAgreed() { UnlockAchievement(AchievementNames::ZORA_AGREED, UnlockTime::LevelEnd); }
  // The names count from 1 and the indices from 0: UnlockEnding4 passes 3, the ending with a low
  // standing and a failed hack.
  void UnlockEnding1() { UnlockEnding(0); }
  void UnlockEnding2() { UnlockEnding(1); }
  void UnlockEnding3() { UnlockEnding(2); }
  void UnlockEnding4() { UnlockEnding(3); }
  void UnlockEnding5() { UnlockEnding(4); }
  void UnlockEnding6() { UnlockEnding(5); }
  void UnlockEnding7() { UnlockEnding(6); }
  void UnlockEnding8() { UnlockEnding(7); }

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;
  // Runs for each story scene that loads, and so picks up what was queued for it before the
  // switch.
  void OnLevelStart(ISceneDirector& /*director*/) { ReportQueued(UnlockTime::LevelStart); }
  void OnLevelEnd(StorySceneId previous, StorySceneId next);
  void ReportQueued(UnlockTime unlockTime);
  void CallUnlockAchievement(AchievementNames id);
  // The provider keeps the integration; use the reference at once instead of storing it.
  IPlatformIntegration& Integration() const;

  // Filled in by content through Describe.
  Ref<PlatformIntegrationProvider> integrationProvider;
  // Each queue keeps the order in which its ids were added. Immediate gets no entry, as those ids
  // are reported directly.
  std::map<UnlockTime, std::vector<AchievementNames>> queues;
};

}  // namespace sorvane
