/*
 * Judges the state of the story and reports earned achievements to the platform integration. A
 * Check method compares the current GameState or GameCell, and mostly a story scene, with its rule
 * and then calls an Unlock method. All unlocks go through UnlockAchievement, which reports at once
 * or queues the id until a scene starts or ends. When the current savegame changes, the rules that
 * take a story scene run again with the saved one, so the same achievement can be reported more
 * than once.
 */
#include "platform/Achievements.h"

#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "platform/PlatformIntegration.h"
#include "scenes/SceneHandler.h"
#include "ui/ScreenLogger.h"

namespace sorvane {
namespace {

using Story = StorySceneId;

constexpr int _minimumNumberOfTimesHoraceFedForChonkyBoi = 3;
// Tied to the feeding threshold, so changing that one changes both.
constexpr int _minimumNumberOfTimesHoracePetForHappyBoi = _minimumNumberOfTimesHoraceFedForChonkyBoi;
constexpr int _minimumNumberOfSmokedCigarettesForChainSmoker = 10;
// Three to nine cigarettes earn neither of the two smoking achievements.
constexpr int _maximumNumberOfSmokedCigarettesForHealthyLifestyle = 2;
constexpr int kGoodCop = 10;
// The two limits are not symmetric: a score from -7 to 9 earns neither.
constexpr int kBadCop = -8;
constexpr int kShortcutFootsteps = 5200;
constexpr int kDatingRelation = 8;
// A standing of 6 is high and 5 is low. This decides the ending as well, through EndingIndex.
constexpr int kHighStandingWithZora = 6;
constexpr int kAgreementsWithZora = 2;
// Must match the number of values that EndingIndex can return, 0 to 7.
constexpr std::size_t _numberOfEndings = 8;
constexpr AchievementNames _achievementMultiverse = AchievementNames::UNLOCKED_ENDINGS;

bool HasReached(Achievements::Scene scene, StorySceneId mark) {
  // The scene handler is asked only when no scene is given, so the rules that run for a loaded
  // savegame do not depend on the scene that is current at that moment.
  return StorySceneIds::IsSameOrAfter(scene ? *scene : SceneHandler::Instance()->CurrentStoryScene(), mark);
}

const GameState& State() { return *GameState::Current(); }

}  // namespace

// Each condition has its own binary weight, so each of the eight combinations gets its own number.
// With bSidedWithAgencyAboutData false, a standing of 5 and a successful hack it is 4 + 2 + 0 = 6.
// The numbers go to the platform's statistics and are fixed in UnlockEnding1 to UnlockEnding8, so
// changing a weight changes what those mean.
int EndingIndex(const GameState& state) {
  return 4 * !state.bSidedWithAgencyAboutData + 2 * (state.iStandingWithZora < kHighStandingWithZora) +
         !state.bSuccessfulHack;
}

// Content finds methods by these strings, so renaming a method in C++ must leave its string alone.
// The Check methods are not registered; what content calls here skips the rules.
void Achievements::Describe(Type<Achievements>& type) {
  type.Field("integrationProvider", &Achievements::integrationProvider);
  type.Method("UnlockJorusPlaza", &Achievements::UnlockJorusPlaza);
  type.Method("UnlockCorionChurch", &Achievements::UnlockCorionChurch);
  type.Method("UnlockRescueMission", &Achievements::UnlockRescueMission);
  type.Method("UnlockSniper", &Achievements::UnlockSniper);
  type.Method("UnlockBomber", &Achievements::UnlockBomber);
  type.Method("UnlockMastermind", &Achievements::UnlockMastermind);
  type.Method("UnlockDataLeaked", &Achievements::UnlockDataLeaked);
  type.Method("UnlockDataHidden", &Achievements::UnlockDataHidden);
  type.Method("UnlockChainSmoking", &Achievements::UnlockChainSmoking);
  type.Method("UnlockNoSmoking", &Achievements::UnlockNoSmoking);
  type.Method("UnlockGroupie", &Achievements::UnlockGroupie);
  type.Method("UnlockAllSheetsCorrect", &Achievements::UnlockAllSheetsCorrect);
  type.Method("UnlockLauraSaved", &Achievements::UnlockLauraSaved);
  type.Method("UnlockCatherineDating", &Achievements::UnlockCatherineDating);
  type.Method("UnlockConsumer", &Achievements::UnlockConsumer);
  type.Method("UnlockCouchPotato", &Achievements::UnlockCouchPotato);
  type.Method("UnlockAfk", &Achievements::UnlockAfk);
  type.Method("UnlockShortcuts", &Achievements::UnlockShortcuts);
  type.Method("UnlockHoraceFed", &Achievements::UnlockHoraceFed);
  type.Method("UnlockHoracePet", &Achievements::UnlockHoracePet);
  type.Method("UnlockGoodCop", &Achievements::UnlockGoodCop);
  type.Method("UnlockBadCop", &Achievements::UnlockBadCop);
  type.Method("UnlockZoraAgreed", &Achievements::UnlockZoraAgreed);
  type.Method("UnlockEnding1", &Achievements::UnlockEnding1);
  type.Method("UnlockEnding2", &Achievements::UnlockEnding2);
  type.Method("UnlockEnding3", &Achievements::UnlockEnding3);
  type.Method("UnlockEnding4", &Achievements::UnlockEnding4);
  type.Method("UnlockEnding5", &Achievements::UnlockEnding5);
  type.Method("UnlockEnding6", &Achievements::UnlockEnding6);
  type.Method("UnlockEnding7", &Achievements::UnlockEnding7);
  type.Method("UnlockEnding8", &Achievements::UnlockEnding8);
  type.Method("UnlockMultiVerse", &Achievements::UnlockMultiVerse);
  type.Method("ResetAchievement", &Achievements::ResetAchievement);
}

void Achievements::OnInstanceCreated() {
  SceneHandler::OnStorySceneLoaded.Subscribe(this, &Achievements::OnLevelStart);
  SceneHandler::OnBeforeSwitchingScene.Subscribe(this, &Achievements::OnLevelEnd);
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this, [this](ISavegame& savegame, int, bool) {
    // Passes the scene stored in the savegame, as the current story scene may still be another
    // one. New savegames take this path too, since the last event argument is ignored.
    UnlockAchievementsAtSaveLoaded(savegame.metadata->lastStoryScene);
  });
}

void Achievements::OnStarted() {
  Log::Info("Using platform integration for {0} ({1})", Integration().PlatformName(), Integration().ClassName());
}

// Looks the integration up at each use and throws when the provider holds none, so callers need no
// null check.
IPlatformIntegration& Achievements::Integration() const {
  if (!integrationProvider->Integration) ThrowEmptyRef("platform integration");
  return *integrationProvider->Integration;
}

void Achievements::OnLevelEnd(StorySceneId, StorySceneId next) {
  // On the way to another game scene only the LevelEnd queue is reported, and the LevelStart queue
  // waits for the next scene to load. Otherwise both are emptied unreported.
  StorySceneIds::IsGameScene(next) ? ReportQueued(UnlockTime::LevelEnd) : queues.clear();
}

void Achievements::ReportQueued(UnlockTime unlockTime) {
  // The queue is emptied before the first report, so an id queued during the loop lands in a fresh
  // list and does not disturb the iteration. A queue that was never used is created empty and
  // reports nothing.
  for (const AchievementNames id : std::exchange(queues[unlockTime], {})) CallUnlockAchievement(id);
}

void Achievements::UnlockAchievement(AchievementNames id, UnlockTime unlockTime) {
  // Queues do not filter duplicates: an id added twice is reported twice.
  unlockTime == UnlockTime::Immediate ? CallUnlockAchievement(id) : queues[unlockTime].push_back(id);
}

void Achievements::CallUnlockAchievement(AchievementNames id) { Integration().UnlockAchievement(id); }

void Achievements::ResetAchievement(AchievementNames id) { Integration().ResetAchievement(id); }

void Achievements::UnlockEnding(int endingIndex) {
  ScreenLogger::Instance()->CustomLog(fmt::format("trying to unlock ending: {}", endingIndex));
  UnlockAchievement(AchievementNames::FIRST_PLAYTHROUGH);
  // The ending is recorded before the statistics are counted, so that the eighth different one can
  // earn the multiverse in this same call.
  Integration().SetStat(endingIndex);
  Integration().SaveStat();
  if (Integration().GetStat().size() < _numberOfEndings) return;
  Log::Info("Unlocking multiverse");
  UnlockAchievement(_achievementMultiverse);
}

void Achievements::UnlockMultiVerse() {
  Log::Info("Unlocking multiverse for specific users");
  // Skips the count of endings that UnlockEnding insists on.
  UnlockAchievement(_achievementMultiverse);
}

void Achievements::UnlockAchievementsAtSaveLoaded(StorySceneId savegameStoryScene) {
  // The list needs one common signature, so a rule belongs here only if it takes a Scene. The
  // checks for good or bad cop, Zora and Horace take none and do not run on loading.
  for (const auto check :
       {&Achievements::CheckJorusPlaza, &Achievements::CheckCorionChurch, &Achievements::CheckRescueMission,
        &Achievements::CheckEndingsAndLauraSaved, &Achievements::CheckSniper, &Achievements::CheckBomber,
        &Achievements::CheckMastermind, &Achievements::CheckDataLeakedOrHidden, &Achievements::CheckChainOrNoSmoking,
        &Achievements::CheckAllSheetsCorrect, &Achievements::CheckCatherineDating, &Achievements::CheckShortcuts}) {
    (this->*check)(savegameStoryScene);
  }
}

void Achievements::CheckJorusPlaza(Scene scene) {
  if (HasReached(scene, Story::I8_II1)) UnlockJorusPlaza();
}

void Achievements::CheckCorionChurch(Scene scene) {
  // A correctly solved motive earns this from III1 on, otherwise it takes until III2.
  if (HasReached(scene, State().bSolvedMooresMotiveCorrectly ? Story::III1 : Story::III2)) UnlockCorionChurch();
}

void Achievements::CheckRescueMission(Scene scene) {
  if (HasReached(scene, Story::Epilog)) UnlockRescueMission();
}

void Achievements::CheckEndingsAndLauraSaved(Scene scene) {
  if (!HasReached(scene, Story::Epilog)) return;
  const int index = EndingIndex(State());
  UnlockEnding(index);
  // Indices 3 (2 + 1) and 7 (4 + 2 + 1) are the endings with both a low standing and a failed
  // hack. Either a high standing or a successful hack is enough to save Laura.
  if (index != 3 && index != 7) UnlockLauraSaved();
}

void Achievements::CheckSniper(Scene scene) {
  if (HasReached(scene, Story::I8_II1) && State().bSolvedBannysMurdererCorrectly) UnlockSniper();
}

void Achievements::CheckBomber(Scene scene) {
  if (HasReached(scene, Story::III1) && State().bSolvedMooresMotiveCorrectly) UnlockBomber();
}

void Achievements::CheckMastermind(Scene scene) {
  // The scene from which the arrest counts depends on the motive: III2 if it was solved correctly,
  // II8_2 if not.
  const StorySceneId handover = State().bSolvedMooresMotiveCorrectly ? Story::III2 : Story::II8_2;
  if (State().bArrestedDyson && HasReached(scene, handover)) UnlockMastermind();
}

void Achievements::CheckDataLeakedOrHidden(Scene scene) {
  // After a failed hack neither achievement is earned; after a successful one it is exactly one of
  // them.
  if (!HasReached(scene, Story::III3) || !State().bSuccessfulHack) return;
  State().bLeakedData ? UnlockDataLeaked() : UnlockDataHidden();
}

void Achievements::CheckChainOrNoSmoking(Scene scene) {
  // Waits for III3 because a low count proves nothing earlier: a story that has just begun would
  // pass as healthy.
  if (!HasReached(scene, Story::III3)) return;
  const int smoked = GameCell::Current()->numberOfSmokedCigarettes;
  if (smoked >= _minimumNumberOfSmokedCigarettesForChainSmoker) UnlockChainSmoking();
  if (smoked <= _maximumNumberOfSmokedCigarettesForHealthyLifestyle) UnlockNoSmoking();
}

void Achievements::CheckAllSheetsCorrect(Scene scene) {
  const GameState& state = State();
  // A failed hack blocks this too, so no ending with an odd index can earn it.
  if (HasReached(scene, Story::Epilog) && state.bSolvedVilla && state.bSolvedDiazEscape &&
      state.bSolvedBannysMurdererCorrectly && state.bSolvedAdSpot && state.bSolvedMooresMotiveCorrectly &&
      state.bSolvedLiberators && state.bSuccessfulHack)
    UnlockAllSheetsCorrect();
}

void Achievements::CheckCatherineDating(Scene scene) {
  if (HasReached(scene, Story::Epilog) && State().relationWithCat >= kDatingRelation) UnlockCatherineDating();
}

void Achievements::CheckShortcuts(Scene scene) {
  // The footsteps only grow meaningful at the epilogue, as before it nearly any story is still
  // below the limit. Exactly 5200 still counts.
  if (HasReached(scene, Story::Epilog) && GameCell::Current()->numberOfFootsteps <= kShortcutFootsteps)
    UnlockShortcuts();
}

void Achievements::CheckGoodCopBadCop() {
  // Both unlocks wait for the end of the level, so calling this twice in one level queues the id
  // twice, and leaving for a menu drops it.
  if (State().iGoodOrBadCop >= kGoodCop) UnlockGoodCop();
  if (State().iGoodOrBadCop <= kBadCop) UnlockBadCop();
}

void Achievements::CheckZoraAgreed() {
  // Asks for exactly two agreements, unlike the thresholds of the other rules.
  if (State().iAgreedWithZora == kAgreementsWithZora) UnlockZoraAgreed();
}

void Achievements::CheckHorace() {
  // The two counts are judged separately, so one call can queue both achievements.
  if (State().numberOfTimesHoraceFed >= _minimumNumberOfTimesHoraceFedForChonkyBoi) UnlockHoraceFed();
  if (State().numberOfTimesHoracePet >= _minimumNumberOfTimesHoracePetForHappyBoi) UnlockHoracePet();
}

}  // namespace sorvane
