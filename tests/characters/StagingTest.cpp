// What directors rely on when they move and animate characters.
#include "characters/CharacterAnimation.h"
#include "characters/CharacterIdle.h"
#include "characters/CharacterMovement.h"
#include "characters/NpcTargets.h"
#include "engine/animation/Animator.h"
#include "game-support/StreetTest.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gary is fetched for each test after the StreetTest base has been constructed. Finishes runs
// frames until an action is done and returns false if the time runs out, so its result must not be
// dropped.
class Staging : public StreetTest {
 protected:
  std::string_view State() const { return gary->Get<Animator>()->CurrentState().name; }
  [[nodiscard]] bool Finishes(const AwaitableRoutine& action) {
    return StepUntil([&] { return action.HasFinished(); });
  }

  Ref<NpcController> gary = Cast::Gary();
};

TEST_F(Staging, AMoveEndsIdleOnTheGridAfterItsTime) {
  const float start = Time::Now();
  // The goal lies off the grid: 21.01 has to end as exactly 21.
  ASSERT_TRUE(Finishes(gary->WalkBackwardsTo({21.01f, 1})));
  EXPECT_NEAR(Time::Now() - start, 2, 0.1);
  EXPECT_EQ(gary->Position(), Vec2(21, 1));
  EXPECT_TRUE(gary->IsLookingToTheLeft());
  EXPECT_EQ(State(), "idle");

  // A move to where he already stands is finished when the call returns, yet by the next frame it
  // has still switched his idle to the one with the gun.
  EXPECT_TRUE(gary->WalkWithGunTo(gary->Position()).HasFinished());
  Step();
  EXPECT_EQ(State(), "idlewithgun");
  EXPECT_FALSE(gary->IsMoving());
}

TEST_F(Staging, AnInterruptedMoveNeverFinishesNorStopsTheNext) {
  const AwaitableRoutine first = gary->RunTo({19, 1});
  Step(3);
  ASSERT_TRUE(Finishes(gary->RunTo({10, 1})));
  EXPECT_EQ(gary->Position().x, 10);
  // The handle of a move that was cut off stays unfinished, so a routine awaiting it would not go
  // on.
  EXPECT_FALSE(first.HasFinished());
}

Routine SitOnArrival(Ref<CharacterController> who) {
  co_await NextFrame();
  who->WalkTo({19, 1});
  // Waits for the character rather than for the handle of WalkTo, then sits down as soon as the
  // wait is over. An idle state set by the end of the walk after that would undo the sitting.
  co_await who->WaitForMovement();
  who->SitDown();
}

TEST_F(Staging, TheEndOfAMoveDoesNotUndoWhatFollowsIt) {
  director->StartRoutine(SitOnArrival(gary));
  StepSeconds(3);
  EXPECT_EQ(State(), "sitdown");
  EXPECT_EQ(gary->GetPosture(), Posture::Sitting);
}

TEST_F(Staging, AChainOfTargetsChoosesItsStairs) {
  const AwaitableRoutine tour = gary->RunToMultiple({1, 2, 3, 4});
  std::vector<std::string_view> gaits;
  ASSERT_TRUE(StepUntil([&] {
    // Notes a gait when it differs from the last one noted, and skips idle, so the four legs leave
    // four entries however many frames they last.
    if (State() != "idle" && (gaits.empty() || gaits.back() != State())) gaits.push_back(State());
    return tour.HasFinished();
  }));
  EXPECT_THAT(gaits, ElementsAre("running", "runupsidestairs", "running", "rundownfrontstairs"));
  EXPECT_EQ(gary->Position(), Vec2(37, 1));
}

Routine NoteWhereStill(Ref<CharacterController> who, std::optional<Vec2>& where) {
  // The routine keeps the reference while it waits, so the caller's optional has to outlive it. It
  // stays empty until the movement ends.
  co_await who->WaitForMovement();
  where = who->Position();
}

TEST_F(Staging, AChainOfMovesCountsAsMovingUntilItsLastLegEnds) {
  const AwaitableRoutine tour = gary->RunToMultiple({1, 2, 3, 4});
  std::optional<Vec2> still;
  director->StartRoutine(NoteWhereStill(gary, still));
  const Vec2 end(37, 1);
  ASSERT_TRUE(StepUntil([&] {
    // Checked frame by frame, so a gap between two legs would show as neither moving nor arrived.
    EXPECT_TRUE(gary->IsMoving() || gary->Position() == end);
    return tour.HasFinished();
  }));
  EXPECT_FALSE(gary->IsMoving());
  EXPECT_EQ(still, end);

  const AwaitableRoutine cut = gary->RunToMultiple({1, 2});
  Step(5);
  gary->Stop();
  Step();
  EXPECT_FALSE(gary->IsMoving()) << "a stop ends the route too";
  EXPECT_FALSE(cut.HasFinished());
}

TEST_F(Staging, NoFidgetCutsAStagedActionShort) {
  // A fidget is due in every frame in which one may start, and the rare one 20 s after a walk.
  const auto idle = gary->character->Idle;
  *idle->FindField<float>("idleIntervalInSeconds") = 0;
  *idle->FindField<bool>("hasRareUprightIdleVariation") = true;
  *idle->FindField<float>("rareIdleIntervalInSeconds") = 20;
  ASSERT_TRUE(Finishes(gary->WalkTo({17, 1})));
  ASSERT_TRUE(StepUntil([&] { return State() == "idlevar1"; }, 1));
  EXPECT_TRUE(StepUntil([&] { return State() == "rareidle"; }, 25)) << "the others leave room for it";

  for (const auto action : {&NpcController::Smoke, &NpcController::Interact, &NpcController::KneelExamine,
                            &NpcController::TakeOutCell, &NpcController::Shoot, &NpcController::GetShot}) {
    const AwaitableRoutine played = std::invoke(action, *gary);
    // One frame lets the animator enter the new clip before its name and length are read.
    Step();
    const std::string name(State());
    const float length = gary->Get<Animator>()->CurrentState().length;
    const float start = Time::Now();
    ASSERT_TRUE(Finishes(played)) << name;
    EXPECT_NEAR(Time::Now() - start, length, 0.08) << name;
  }
}

TEST_F(Staging, AnActionLastsItsClipUnlessAnotherCutsItShort) {
  const AwaitableRoutine smoke = gary->Smoke();
  Step(10);
  EXPECT_FALSE(smoke.HasFinished());

  const float start = Time::Now();
  const AwaitableRoutine draw = gary->DrawGun();
  Step();
  // Unlike a move, an action that is cut short counts as finished, so whoever awaits it goes on.
  EXPECT_TRUE(smoke.HasFinished());
  const float length = gary->Get<Animator>()->CurrentState().length;
  ASSERT_TRUE(Finishes(draw));
  EXPECT_NEAR(Time::Now() - start, length, 0.08);

  EXPECT_TRUE(gary->WaitForActiveAnimation().HasFinished());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("No awaitable animation running @ Gary")));
}

TEST_F(Staging, TheStandingFidgetButTheDeadLieStill) {
  ASSERT_TRUE(StepUntil([&] { return State() == "idlevar1"; }, 20));
  ASSERT_TRUE(Finishes(gary->GetShot()));
  // Success here is the timeout: the full 30 seconds pass without another state.
  EXPECT_FALSE(StepUntil([&] { return State() != "getshot"; }, 30));
}

TEST_F(Staging, AShotFlashesAtTheMuzzleAndLeavesNothing) {
  gary->Shoot();
  // The flash does not exist before the shot, so the lookup is tested before its renderer is read.
  ASSERT_TRUE(
      StepUntil([&] { return FindObject("Gunshot") && FindObject("Gunshot")->Get<SpriteRenderer>()->IsEnabled(); }, 2));
  EXPECT_NEAR(FindObject("Gunshot")->Position().x, 17.55, 0.01);
  StepSeconds(3);
  EXPECT_FALSE(FindObject("Gunshot"));
}

TEST_F(Staging, TheCastKnowsTheInactiveAndRefusesStrangers) {
  gary->object.SetActive(false);
  Cast::RebuildCast();
  EXPECT_EQ(Cast::Gary(), gary);
  EXPECT_THROW(Cast::Laura(), std::out_of_range);

  Object& otherStoryScene = Object::Create("Another day");
  otherStoryScene.SetActive(false);
  Object::Create("Gary", &otherStoryScene).Add<NpcController>()->npcId = "gary";
  Cast::RebuildCast();
  // Both bearers of the id are inactive by now, Gary by his own switch and the other by its
  // parent's, and Gary has to keep his place.
  EXPECT_EQ(Cast::Gary(), gary);
}

TEST_F(Staging, OnlyThePlayersStepsAreCounted) {
  ASSERT_TRUE(Finishes(gary->WalkTo({14, 1})));
  EXPECT_EQ(GameCell::Current()->numberOfFootsteps, 0);
  HoldFor({Key::D}, 2);
  EXPECT_GT(GameCell::Current()->numberOfFootsteps, 2);
}

}  // namespace
}  // namespace sorvane
