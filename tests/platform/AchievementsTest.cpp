/*
 * Checks when achievements are earned, by setting the game state and the cell counters directly
 * and then running the judgements the game would run. The result is read from the completed record
 * of MobileAchievement, which Relaunch empties or replaces between cases. The tally of endings
 * lives outside that record and outlasts a relaunch. Achievements that depend on time are tested
 * by letting the world run instead.
 */
#include "platform/Achievements.h"

#include "cameras/FadeSettings.h"
#include "engine/host/Platform.h"
#include "game-support/StreetTest.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "platform/AchievementTrackers.h"
#include "platform/MobileAchievement.h"
#include "platform/PlatformIntegration.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"

namespace sorvane {
namespace {

using enum AchievementNames;
using enum StorySceneId;

class Earning : public StreetTest {
 protected:
  // The record holds the enum's number as text, so SNIPER is found as "6".
  static bool Has(AchievementNames id) {
    return std::ranges::count(MobileAchievement::Instance()->Completed(), std::to_string(static_cast<int>(id))) > 0;
  }
  /// As if the game were launched with that in its preferences.
  static void Relaunch(std::string record = "") {
    // The preference must be set before the switch off and on, which makes the record be read
    // again. The empty default leaves nothing earned.
    Preferences::Current().Set("completeAchievement", std::move(record));
    MobileAchievement::Instance()->SetEnabled(false);
    MobileAchievement::Instance()->SetEnabled(true);
  }
  // Runs the judgements in turn. The closing switch between two story scenes hands out what was
  // queued for the end of a level, so it has to come last.
  void JudgeAll(StorySceneId scene) {
    achievements->UnlockAchievementsAtSaveLoaded(scene);
    achievements->CheckGoodCopBadCop();
    achievements->CheckZoraAgreed();
    achievements->CheckHorace();
    SceneHandler::OnBeforeSwitchingScene(I3, I4);
  }

  Ref<Achievements> achievements = Achievements::Instance();
  // Bound once, to the objects the game itself uses. Assigning a whole new state overwrites that
  // object in place, so the achievements see it.
  GameState& state = *GameState::Current();
  GameCell& cell = *GameCell::Current();
};

TEST_F(Earning, EachRuleHoldsFromItsMarkAndNotJustShortOfIt) {
  struct Rule {
    AchievementNames id;
    // None as the early scene means the rule has no starting scene to test.
    StorySceneId tooEarly, from;
    /// Meets the rule for 1, and just misses it for 0.
    std::function<void(int)> arrange;
  };
  // The numbers sit on the edge of each rule: fed 3 times earns HORACE_FED and 2 does not; BAD_COP
  // needs -8, as -7 falls short; SHORTCUTS allows 5200 footsteps but not 5201. An achievement is
  // listed twice where it can be reached in two ways, each with its own first scene.
  const Rule rules[]{
      {JORUS_PLAZA, I8, I8_II1, {}},
      {CORION_CHURCH, II8_2, III2, {}},
      {CORION_CHURCH, II8, III1, [&](int met) { state.bSolvedMooresMotiveCorrectly = met; }},
      {RESCUE_MISSION, III4, Epilog, {}},
      {FIRST_PLAYTHROUGH, III4, Epilog, {}},
      {SNIPER, I8, I8_II1, [&](int met) { state.bSolvedBannysMurdererCorrectly = met; }},
      {BOMBER, II8, III1, [&](int met) { state.bSolvedMooresMotiveCorrectly = met; }},
      {MASTERMIND, III1_II8_2, II8_2, [&](int met) { state.bArrestedDyson = met; }},
      {MASTERMIND, II8_2, III2,
       [&](int met) { state = {.bSolvedMooresMotiveCorrectly = true, .bArrestedDyson = bool(met)}; }},
      {DATA_LEAKED, III2_2, III3, [&](int met) { state = {.bSuccessfulHack = true, .bLeakedData = bool(met)}; }},
      {DATA_HIDDEN, III2_2, III3, [&](int met) { state.bSuccessfulHack = met; }},
      {HORACE_FED, None, I1, [&](int met) { state.numberOfTimesHoraceFed = 2 + met; }},
      {HORACE_PET, None, I1, [&](int met) { state.numberOfTimesHoracePet = 2 + met; }},
      {CHAIN_SMOKING, III2_2, III3, [&](int met) { cell.numberOfSmokedCigarettes = 9 + met; }},
      {NO_SMOKING, III2_2, III3, [&](int met) { cell.numberOfSmokedCigarettes = 3 - met; }},
      {GOOD_COP, None, I1, [&](int met) { state.iGoodOrBadCop = 9 + met; }},
      {BAD_COP, None, I1, [&](int met) { state.iGoodOrBadCop = -7 - met; }},
      {ALL_SHEETS_CORRECT, III4, Epilog,
       [&](int met) {
         // Everything else is solved, so the last flag alone decides.
         state.bSolvedVilla = state.bSolvedDiazEscape = state.bSolvedBannysMurdererCorrectly = state.bSolvedAdSpot =
             true;
         state.bSolvedMooresMotiveCorrectly = state.bSuccessfulHack = true;
         state.bSolvedLiberators = met;
       }},
      {LAURA_SAVED, III4, Epilog, [&](int met) { state.bSuccessfulHack = met; }},
      {CATHERINE_DATING, III4, Epilog, [&](int met) { state.relationWithCat = 7 + met; }},
      {ZORA_AGREED, None, I1, [&](int met) { state.iAgreedWithZora = 1 + met; }},
      {SHORTCUTS, III4, Epilog, [&](int met) { cell.numberOfFootsteps = 5201 - met; }},
  };
  for (const Rule& rule : rules) {
    const auto earns = [&](StorySceneId scene, int met) {
      Relaunch();
      // Only the state is cleared. The cell keeps its counters from earlier rows, so a row that
      // depends on one must set it itself.
      state = {};
      if (rule.arrange) rule.arrange(met);
      JudgeAll(scene);
      return Has(rule.id);
    };
    SCOPED_TRACE(EnumName(rule.id));
    EXPECT_TRUE(earns(rule.from, 1));
    // Skipped for rows without an arrangement, where the scene alone decides.
    EXPECT_FALSE(rule.arrange && earns(rule.from, 0));
    // The condition is met here, so only the scene can hold the achievement back.
    EXPECT_FALSE(rule.tooEarly != None && earns(rule.tooEarly, 1));
  }
}

TEST_F(Earning, TheEightEndingsAreToldApartAndCountOnceEach) {
  struct Ending {
    bool agency;
    int standing;
    bool hacked;
  };
  // The order is that of EndingIndex: agency counts 4, a standing of 5 instead of 6 counts 2, and
  // no hack counts 1. With agency false, standing 5 and a hack, the index is 4 + 2 + 0 = 6 when
  // agency counts for true.
  const Ending endings[]{{true, 6, true},  {true, 6, false},  {true, 5, true},  {true, 5, false},
                         {false, 6, true}, {false, 6, false}, {false, 5, true}, {false, 5, false}};
  for (int index = 0; const auto& [agency, standing, hacked] : endings) {
    Relaunch();
    state = {.iStandingWithZora = standing, .bSidedWithAgencyAboutData = agency, .bSuccessfulHack = hacked};
    EXPECT_EQ(EndingIndex(state), index);
    JudgeAll(Epilog);
    // The repeat must add nothing. If it did, the fourth ending would already bring the tally to
    // eight.
    JudgeAll(Epilog);
    // Missed only with a standing of 5 and no hack; either of the two is enough.
    EXPECT_EQ(Has(LAURA_SAVED), index != 3 && index != 7) << index;
    EXPECT_EQ(Has(UNLOCKED_ENDINGS), index == 7) << index;
    ++index;
  }
  // A fresh integration has to find all eight endings in what was stored.
  DummyIntegration nextLaunch;
  nextLaunch.Initialize();
  EXPECT_EQ(nextLaunch.GetStat().size(), 8);
}

TEST_F(Earning, ThoseOfPatienceComeWithTime) {
  // Both totals start ten seconds short, so the test need not run the full time.
  state.totalTimeSpentSitting = Achievements::MinimumTimeSpentSittingForCouchPotato - 10;
  state.totalTimeSpentListeningToTheBand = Achievements::MinimumTimeSpentListeningForGroupie - 10;
  Instantiate("Test Sideshows", {.position = Vec2{8, 1}});
  // Gives the time from this call, not from the start of the test. CONSUMER's 110 below therefore
  // follows GROUPIE's 10, about 120 in all.
  const auto takes = [&](AchievementNames id) {
    const float start = Time::Now();
    EXPECT_TRUE(StepUntil([&] { return Has(id); }, 1200)) << EnumName(id);
    return Time::Now() - start;
  };
  EXPECT_NEAR(takes(GROUPIE), 10, 0.2);
  EXPECT_NEAR(takes(CONSUMER), 110, 0.2);
  // Has to come before the run below, as no input has been given up to here.
  takes(AFK);

  ASSERT_TRUE(RunTo(7.7f));
  // Twenty seconds of standing by the seat would cover the missing ten, so this shows that only
  // sitting counts.
  StepSeconds(20);
  EXPECT_FALSE(Has(COUCH_POTATO));
  host.Press(Key::E);
  EXPECT_NEAR(takes(COUCH_POTATO), 11, 1.5);
}

TEST_F(Earning, SittingEndsWithThePlace) {
  PutPlayerAt({7.7f, 1});
  host.Press(Key::E);
  // Waits until the time is really counting; otherwise a total that stays the same would prove
  // nothing.
  ASSERT_TRUE(StepUntil([&] { return state.totalTimeSpentSitting > 1; }));
  SceneHandler::Instance()->SwitchToStoryScene(I3, FadeSettings::FadeWithoutAudio, true);
  ASSERT_TRUE(BecomesFree());
  const float total = state.totalTimeSpentSitting;
  StepSeconds(1);
  EXPECT_EQ(state.totalTimeSpentSitting, total);
}

TEST_F(Earning, QueuedOnesAreDroppedOnLeavingForTheMenu) {
  achievements->UnlockAchievement(GOOD_COP, Achievements::UnlockTime::LevelEnd);
  SceneHandler::OnBeforeSwitchingScene(I3, StorySceneId::MainMenu);
  // This switch would hand out GOOD_COP if it were still queued after the menu.
  SceneHandler::OnBeforeSwitchingScene(I3, I4);
  EXPECT_FALSE(Has(GOOD_COP));
}

TEST_F(Earning, ADamagedRecordIsEmptyAndAFailedWriteIsNotCalledSaved) {
  // In turn: text cut short, a bare number, an entry that is a number instead of text, and text in
  // place of the list.
  for (const char* damaged : {"{\"data\": [\"6\"", "7", "{\"data\": [6]}", "{\"data\": \"6\"}"}) {
    Relaunch(damaged);
    EXPECT_THAT(MobileAchievement::Instance()->Completed(), testing::IsEmpty()) << damaged;
  }
  Relaunch(R"({"data": ["6"]})");
  EXPECT_TRUE(Has(SNIPER));

  // With the save file blocked, the failure must be logged and the message of success must not
  // appear.
  BlockWritesTo(dataFolder.path / "Sorvane/saveData");
  achievements->UnlockEnding(0);
  EXPECT_THAT(log.TakeProblems(), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(log.infos, testing::Not(testing::Contains(testing::HasSubstr("AchievementStat Saved"))));
}

}  // namespace
}  // namespace sorvane
