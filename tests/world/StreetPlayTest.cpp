// One walk through the fixture street, by keyboard alone.
#include "dialogs/DialogStarter.h"
#include "game-support/StreetTest.h"
#include "persistence/GameCell.h"
#include "scenes/LevelSectionManager.h"
#include "world/Elevator.h"
#include "world/SameLevelDoor.h"
#include "world/Trainstation.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using Awaiting = DialogStarter::Awaiting;

// The stages share one player and one street, so each takes him over where the one before left
// him. The helpers return false instead of failing, and the stages wrap them in ASSERT_TRUE.
class StreetPlay : public StreetTest {
 protected:
  /// With SORVANE_SHOTS set to a folder, leaves a picture of each stage there.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("SORVANE_SHOTS")) host.SavePicture(fmt::format("{}/{}.png", folder, name));
  }
  // If the wait gives up, no key is pressed. After the key it returns at once, so the caller waits
  // for whatever the answer brings.
  [[nodiscard]] bool Answer(const NpcController& npc, Awaiting when, Key key = Key::Space) {
    if (!StepUntil([&] { return npc.GetDialogStarter()->Awaits() == when; })) return false;
    Step(2);
    Shot("dialogue");
    host.Press(key);
    return true;
  }
  // Comparing floats exactly works because the landings at 1 and 4.5 have exact float values.
  // Height alone does not count as arrival: he must also have left the stairs.
  [[nodiscard]] bool ClimbTo(Key key, float y) {
    return Hold({key}, [&] { return player->Position().y == y && !player->BWalkingOnStairs(); });
  }

  void WalkAndRun() {
    HoldFor({Key::D}, 1);
    EXPECT_NEAR(player->Position().x, 6, 0.1);
    HoldFor({Key::A, Key::Shift}, 0.5f);
    EXPECT_NEAR(player->Position().x, 3.5, 0.2);
    // The run before covered about 2.5 units in half a second. Two seconds at that pace would be
    // 10 units, far more than the 3.5 left, so only the wall decides where he ends.
    HoldFor({Key::A, Key::Shift}, 2);
    EXPECT_NEAR(player->Position().x, 0.7, 0.1) << "the wall stops him";
    EXPECT_EQ(player->Position().y, 1);
  }

  void SitBuyAndSmoke() {
    ASSERT_TRUE(RunTo(7.5f));
    host.Press(Key::E);
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Sitting; }));
    Shot("bench");
    ASSERT_TRUE(Use());
    EXPECT_EQ(player->GetPosture(), Posture::Upright);

    // Read before the purchase, as the expected count builds on it. Buying adds five up to a limit
    // of eight, then one is smoked: 2 becomes 7 and then 6, while 6 becomes 8 and then 7.
    const int cigarettes = GameCell::Current()->numberOfAvailableCigarettes;
    ASSERT_TRUE(RunTo(12.5f) && Use());
    ASSERT_TRUE(RunTo(11.5f) && Use());
    EXPECT_EQ(GameCell::Current()->numberOfAvailableCigarettes, std::min(cigarettes + 5, 8) - 1);
  }

  void TalkAndTakeACall() {
    ASSERT_TRUE(RunTo(17));
    host.Press(Key::E);
    ASSERT_TRUE(Answer(*Cast::Gary(), Awaiting::Continue));
    // Nobody answers the choice, and time does.
    ASSERT_TRUE(Answer(*Cast::Gary(), Awaiting::Gate));
    ASSERT_TRUE(Answer(*Cast::Gary(), Awaiting::Finish) && BecomesFree());

    // The handle is kept so that the test can wait for the call's own routine to end, not just for
    // its last line.
    const AwaitableRoutine call = Cast::Catherine()->StartPhoneCall(true);
    ASSERT_TRUE(Answer(*Cast::Catherine(), Awaiting::Finish));
    ASSERT_TRUE(StepUntil([&] { return call.HasFinished(); }) && IsFree());
  }

  void TakeBothStairs() {
    ASSERT_TRUE(RunTo(24.5f));
    Shot("stairs");
    ASSERT_TRUE(ClimbTo(Key::W, 4.5f));
    EXPECT_EQ(player->Position(), Vec2(32.0625f, 4.5f));
    ASSERT_TRUE(RunTo(37.25f) && ClimbTo(Key::S, 1));
    EXPECT_EQ(player->Position(), Vec2(37, 1));
    // He climbs again because the next stage starts on the upper level; its door brings him back
    // to height 4.5.
    ASSERT_TRUE(ClimbTo(Key::W, 4.5f) && IsFree());
  }

  void GoInAndOut() {
    ASSERT_TRUE(RunTo(40.5f));
    Shot("door");
    ASSERT_TRUE(Use());
    EXPECT_EQ(player->Position(), Vec2(86, 1));
    EXPECT_TRUE(LevelSectionManager::Instance()->IsSectionActive(1));
    StepSeconds(1.5);
    Shot("room");
    ASSERT_TRUE(Use());
    EXPECT_EQ(player->Position(), Vec2(41, 4.5f));
  }

  void RideTheLift() {
    const auto cabin = Find<Elevator>();
    HoldFor({Key::D, Key::Shift}, 2);
    ASSERT_TRUE(Use());
    // The first use brings the cabin up. Only then does he run in, and the second use, from
    // inside, sends it down.
    ASSERT_TRUE(StepUntil([&] { return !cabin->bDown; }) && RunTo(48) && Use());
    // Running about does not take him out of the moving cabin.
    HoldFor({Key::A, Key::Shift}, 0.75f);
    Shot("lift");
    ASSERT_TRUE(StepUntil([&] { return cabin->bDown; }));
    // At the pace measured in WalkAndRun, 0.75 seconds would take him from 48 to about 44. Ending
    // near 47 shows that the cabin held him.
    EXPECT_NEAR(player->Position().x, 47, 0.3);
    ASSERT_TRUE(RunTo(64.5f) && IsFree());
    EXPECT_EQ(player->Position().y, 1);
  }

  void LeaveByTrain() {
    const AwaitableRoutine arrival = director->SpawnOutgoingTrain("departed", 0, 0);
    ASSERT_TRUE(StepUntil([&] { return arrival.HasFinished(); }));
    Step(2);
    Shot("train");
    ASSERT_TRUE(Use());
    StepSeconds(1);
    Shot("departure");
    StepSeconds(1.5);
    EXPECT_LT(player->Position().x, 45) << "he rides along, through the lift's walls";
    // His world position has moved by some 20 units while the local one stays between 0.5 and 1,
    // so it is the parent that carries him.
    EXPECT_NEAR(player->object.LocalPosition().x, 0.75, 0.25);
  }
};

// A failed ASSERT leaves only the stage it stands in. The macro ends the whole test then, so that
// no later stage starts from the wrong place.
TEST_F(StreetPlay, EverythingOnTheStreetGivesControlBack) {
  ASSERT_NO_FATAL_FAILURE(WalkAndRun());
  ASSERT_NO_FATAL_FAILURE(SitBuyAndSmoke());
  ASSERT_NO_FATAL_FAILURE(TalkAndTakeACall());
  ASSERT_NO_FATAL_FAILURE(TakeBothStairs());
  ASSERT_NO_FATAL_FAILURE(GoInAndOut());
  ASSERT_NO_FATAL_FAILURE(RideTheLift());
  ASSERT_NO_FATAL_FAILURE(LeaveByTrain());
  // The match is exact in number and order, so an event fired twice fails as well.
  EXPECT_THAT(director->events, ElementsAre("bought", "nodded", "agreed", "departed"));
}

}  // namespace
}  // namespace sorvane
