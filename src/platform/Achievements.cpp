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

using enum AchievementNames;
using Story = StorySceneId;

constexpr int kHoraceFeedingsOrPettings = 3;
constexpr int kChainSmokerCigarettes = 10;
constexpr int kHealthyCigarettes = 2;
constexpr int kGoodCop = 10;
constexpr int kBadCop = -8;
constexpr int kShortcutFootsteps = 5200;
constexpr int kDatingRelation = 8;
constexpr int kHighStandingWithZora = 6;
constexpr int kAgreementsWithZora = 2;
constexpr std::size_t _numberOfEndings = 8;

bool HasReached(Achievements::Scene scene, StorySceneId mark) {
  return StorySceneIds::IsSameOrAfter(scene ? *scene : SceneHandler::Instance()->CurrentStoryScene(), mark);
}

const GameState& State() { return *GameState::Current(); }

}  // namespace

int EndingIndex(const GameState& state) {
  return 4 * !state.bSidedWithAgencyAboutData + 2 * (state.iStandingWithZora < kHighStandingWithZora) + !state.bSuccessfulHack;
}

void Achievements::Describe(Type<Achievements>& type) {
  type.Field("integrationProvider", &Achievements::integrationProvider);
}

void Achievements::OnInstanceCreated() {
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [this](ISceneDirector&) { ReportQueued(UnlockTime::LevelStart); });
  SceneHandler::OnBeforeSwitchingScene.Subscribe(this, &Achievements::OnLevelEnd);
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this, [this](ISavegame& savegame, int, bool) {
    UnlockAchievementsAtSaveLoaded(savegame.metadata->lastStoryScene);
  });
}

void Achievements::OnStarted() {
  Log::Info("Using platform integration for {0} ({1})", Integration().PlatformName(), Integration().ClassName());
}

IPlatformIntegration& Achievements::Integration() const {
  if (!integrationProvider->Integration) ThrowEmptyRef("platform integration");
  return *integrationProvider->Integration;
}

void Achievements::OnLevelEnd(StorySceneId, StorySceneId next) {
  StorySceneIds::IsGameScene(next) ? ReportQueued(UnlockTime::LevelEnd) : queues.clear();
}

void Achievements::ReportQueued(UnlockTime unlockTime) {
  for (const AchievementNames id : std::exchange(queues[unlockTime], {})) CallUnlockAchievement(id);
}

void Achievements::UnlockAchievement(AchievementNames id, UnlockTime unlockTime) {
  unlockTime == UnlockTime::Immediate ? CallUnlockAchievement(id) : queues[unlockTime].push_back(id);
}

void Achievements::UnlockIf(bool earned, AchievementNames id, UnlockTime unlockTime) {
  if (earned) UnlockAchievement(id, unlockTime);
}

void Achievements::CallUnlockAchievement(AchievementNames id) { Integration().UnlockAchievement(id); }

void Achievements::ResetAchievement(AchievementNames id) { Integration().ResetAchievement(id); }

void Achievements::UnlockEnding(int endingIndex) {
  ScreenLogger::Instance()->CustomLog(fmt::format("trying to unlock ending: {}", endingIndex));
  UnlockAchievement(FIRST_PLAYTHROUGH);
  Integration().SetStat(endingIndex);
  Integration().SaveStat();
  if (Integration().GetStat().size() < _numberOfEndings) return;
  Log::Info("Unlocking multiverse");
  UnlockAchievement(UNLOCKED_ENDINGS);
}

void Achievements::UnlockMultiVerse() {
  Log::Info("Unlocking multiverse for specific users");
  UnlockAchievement(UNLOCKED_ENDINGS);
}

void Achievements::UnlockAchievementsAtSaveLoaded(StorySceneId savegameStoryScene) {
  for (const auto check : {&Achievements::CheckJorusPlaza, &Achievements::CheckCorionChurch, &Achievements::CheckRescueMission,
                           &Achievements::CheckEndingsAndLauraSaved, &Achievements::CheckSniper, &Achievements::CheckBomber,
                           &Achievements::CheckMastermind, &Achievements::CheckDataLeakedOrHidden, &Achievements::CheckChainOrNoSmoking,
                           &Achievements::CheckAllSheetsCorrect, &Achievements::CheckCatherineDating, &Achievements::CheckShortcuts}) {
    (this->*check)(savegameStoryScene);
  }
}

void Achievements::CheckJorusPlaza(Scene scene) { UnlockIf(HasReached(scene, Story::I8_II1), JORUS_PLAZA); }

void Achievements::CheckCorionChurch(Scene scene) {
  UnlockIf(HasReached(scene, State().bSolvedMooresMotiveCorrectly ? Story::III1 : Story::III2), CORION_CHURCH);
}

void Achievements::CheckRescueMission(Scene scene) { UnlockIf(HasReached(scene, Story::Epilog), RESCUE_MISSION); }

void Achievements::CheckEndingsAndLauraSaved(Scene scene) {
  if (!HasReached(scene, Story::Epilog)) return;
  const int index = EndingIndex(State());
  UnlockEnding(index);
  UnlockIf(index != 3 && index != 7, LAURA_SAVED);
}

void Achievements::CheckSniper(Scene scene) {
  UnlockIf(HasReached(scene, Story::I8_II1) && State().bSolvedBannysMurdererCorrectly, SNIPER);
}

void Achievements::CheckBomber(Scene scene) {
  UnlockIf(HasReached(scene, Story::III1) && State().bSolvedMooresMotiveCorrectly, BOMBER);
}

void Achievements::CheckMastermind(Scene scene) {
  const StorySceneId handover = State().bSolvedMooresMotiveCorrectly ? Story::III2 : Story::II8_2;
  UnlockIf(State().bArrestedDyson && HasReached(scene, handover), MASTERMIND);
}

void Achievements::CheckDataLeakedOrHidden(Scene scene) {
  UnlockIf(HasReached(scene, Story::III3) && State().bSuccessfulHack, State().bLeakedData ? DATA_LEAKED : DATA_HIDDEN);
}

void Achievements::CheckChainOrNoSmoking(Scene scene) {
  if (!HasReached(scene, Story::III3)) return;
  const int smoked = GameCell::Current()->numberOfSmokedCigarettes;
  UnlockIf(smoked >= kChainSmokerCigarettes, CHAIN_SMOKING);
  UnlockIf(smoked <= kHealthyCigarettes, NO_SMOKING);
}

void Achievements::CheckAllSheetsCorrect(Scene scene) {
  const GameState& state = State();
  UnlockIf(HasReached(scene, Story::Epilog) && state.bSolvedVilla && state.bSolvedDiazEscape &&
               state.bSolvedBannysMurdererCorrectly && state.bSolvedAdSpot && state.bSolvedMooresMotiveCorrectly &&
               state.bSolvedLiberators && state.bSuccessfulHack,
           ALL_SHEETS_CORRECT);
}

void Achievements::CheckCatherineDating(Scene scene) {
  UnlockIf(HasReached(scene, Story::Epilog) && State().relationWithCat >= kDatingRelation, CATHERINE_DATING);
}

void Achievements::CheckShortcuts(Scene scene) {
  UnlockIf(HasReached(scene, Story::Epilog) && GameCell::Current()->numberOfFootsteps <= kShortcutFootsteps, SHORTCUTS);
}

void Achievements::CheckGoodCopBadCop() {
  UnlockIf(State().iGoodOrBadCop >= kGoodCop, GOOD_COP, UnlockTime::LevelEnd);
  UnlockIf(State().iGoodOrBadCop <= kBadCop, BAD_COP, UnlockTime::LevelEnd);
}

void Achievements::CheckZoraAgreed() { UnlockIf(State().iAgreedWithZora == kAgreementsWithZora, ZORA_AGREED, UnlockTime::LevelEnd); }

void Achievements::CheckHorace() {
  UnlockIf(State().numberOfTimesHoraceFed >= kHoraceFeedingsOrPettings, HORACE_FED, UnlockTime::LevelEnd);
  UnlockIf(State().numberOfTimesHoracePet >= kHoraceFeedingsOrPettings, HORACE_PET, UnlockTime::LevelEnd);
}

}  // namespace sorvane
