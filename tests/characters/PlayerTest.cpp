/*
 * Drives the player through the test street with simulated keys and checks where he ends up, what
 * is marked for him and which prompts the stairs show. A test usually puts him at a chosen place,
 * holds keys for a time or until a condition is met, and then reads his position. The lower floor
 * lies at y 1 and the upper one at 4.5, so the height tells whether a flight of stairs was taken.
 */
#include <gmock/gmock.h>

#include "characters/PlayerInputHandler.h"
#include "characters/Stairs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "game-support/StreetTest.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"
#include "localization/LocalizedUiText.h"
#include "support/TestInput.h"
#include "world/InteractableTrigger.h"

namespace sorvane {
namespace {

using Player = StreetTest;

bool IsMarked(std::string_view name) { return FindObject(name)->Get<InteractableTrigger>()->BCurrentInteractable; }

TEST_F(Player, AWallDoesNotStopAStagedWalk) {
  // A key that is down when the story takes over keeps the wall rays going.
  host.Post(KeyEvent{Key::A, true});
  Step(5);
  InputScopes::AddCutsceneMarker();
  player->SetMovementSpeed(0);
  const AwaitableRoutine run = player->RunTo({0.5f, 1});
  ASSERT_TRUE(StepUntil([&] { return run.HasFinished(); }, 5));
  EXPECT_EQ(player->Position().x, 0.5f);
}

TEST_F(Player, WalksPastAnOpenEndOfStairsButDownOneWhereTheFloorStops) {
  PutPlayerAt({23, 1});
  ASSERT_TRUE(RunTo(28));
  EXPECT_EQ(player->Position().y, 1);

  PutPlayerAt({34, 4.5f});
  Vec2 last = player->Position();
  ASSERT_TRUE(Hold({Key::A}, [&] {
    // exchange hands back the last frame's position and stores the current one, so the move is
    // measured from frame to frame. The second argument does not read last, so the order in which
    // the two are evaluated does not matter.
    EXPECT_LT(Distance(std::exchange(last, player->Position()), player->Position()), 0.25f) << "no visible jump";
    return player->Position().x < 24;
  }));
  EXPECT_EQ(player->Position().y, 1);
  EXPECT_FALSE(player->PlayerRigid->isKinematic);
}

TEST_F(Player, OnSideStairsLeftAndRightBeatUpAndDown) {
  PutPlayerAt({24.5f, 1});
  HoldFor({Key::W, Key::A}, 0.5f);
  EXPECT_EQ(player->Position(), Vec2(24.5f, 1)) << "up and away from the stairs is neither";

  HoldFor({Key::W}, 2);
  const float height = player->Position().y;
  StepSeconds(1);
  EXPECT_EQ(player->Position().y, height);
  HoldFor({Key::W, Key::A}, 0.5f);
  // These stairs rise to the right, so A means down and wins over the W held with it: half a
  // second takes the player about 0.5 lower.
  EXPECT_NEAR(player->Position().y, height - 0.5f, 0.07);

  ASSERT_TRUE(Hold({Key::D, Key::Shift}, [&] { return !player->BWalkingOnStairs(); }));
  EXPECT_EQ(player->Position(), Vec2(32.25f, 4.5f));
}

TEST_F(Player, TheArrowAtAnEndOfStairsMakesWayForTheWordsOfAClue) {
  const auto key = [] {
    for (const auto& end : FindAll<StairsTopBottom>()) {
      // The arrow is found by its place among the children and the prompt by name; a prompt that
      // exists but is switched off counts as absent.
      if (const auto shown = end->object.Child(2).FindChild("Stairs control"); shown && shown->IsActive()) return shown;
    }
    return Ref<Object>();
  };
  PutPlayerAt({24.5f, 1});
  StepSeconds(3);
  ASSERT_TRUE(key());
  const auto scuff = FindObject("Scuff")->Get<Investigatable>();
  InvestigationController::Instance()->OnToggleInvestigationMode();
  Step(30);
  ASSERT_TRUE(key());
  // Taken before the clue opens, as the prompt may move or vanish afterwards.
  const Rect whereTheKeyWas = ScreenRectOf(*key());
  scuff->InvestigatableClicked();
  Step(30);
  ASSERT_TRUE(scuff->IsInfoPanelOpen());
  // Without this overlap the loop below would pass even if nothing made way.
  ASSERT_TRUE(whereTheKeyWas.Overlaps(ScreenRectOf(*scuff->InfoPanel()))) << "the words lie where the key would be";
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    if (const auto shown = key()) {
      EXPECT_FALSE(ScreenRectOf(*shown).Overlaps(ScreenRectOf(*scuff->InfoPanel()))) << "frame " << frame;
    }
  }
  scuff->CloseInfoPanel();
  Step(3);
  EXPECT_TRUE(key()) << "once the words are gone";
}

TEST_F(Player, TheArrowAtAnEndOfStairsNamesTheControlOfTheDeviceInHand) {
  // What stands beside the arrow that shows, or nothing.
  const auto control = [] {
    for (const auto& end : FindAll<StairsTopBottom>()) {
      const auto key = end->object.Child(2).FindChild("Stairs control");
      if (key && key->IsActive()) return key->GetInChildren<LocalizedUiText>()->Text();
    }
    return std::string();
  };
  // Tilting and letting go marks the gamepad as the device in hand without leaving the stick
  // tilted for later frames.
  const auto lean = [&] {
    TestInput::Tilt(GamepadAxis::RightX, 1);
    TestInput::Tilt(GamepadAxis::RightX, 0);
    Step(2);
  };
  using testing::HasSubstr;

  PutPlayerAt({24.5f, 1});
  EXPECT_THAT(control(), HasSubstr(R"(<sprite="text-symbols_kb" index=1 )")) << "W";
  lean();
  EXPECT_THAT(control(), HasSubstr(R"(<sprite="text-symbols_xb" index=1 )")) << "the stick, up";

  HoldFor({Key::W}, 1);
  EXPECT_EQ(control(), "") << "on the stairs";

  PutPlayerAt({35.5f, 4.5f});
  ASSERT_TRUE(RunTo(36.75f));
  EXPECT_THAT(control(), HasSubstr(R"(<sprite="text-symbols_kb" index=3 )")) << "S, at the top";
  lean();
  EXPECT_THAT(control(), HasSubstr(R"(<sprite="text-symbols_xb" index=2 )")) << "the stick, down";
}

TEST_F(Player, StairsShowTheirArrowAndAnswerTheKeyNearAnEndAndBeforeTheLowerSteps) {
  // Beside the foot, before the lower half of the side stairs, and on the floor at the top.
  struct Case {
    Vec2 from;
    Key key;
    float arrivesAt;
  };
  const auto isArrowShown = [] {
    return std::ranges::any_of(FindAll<StairsTopBottom>(), [](const Ref<StairsTopBottom>& end) {
      return end->object.Child(2).Get<SpriteRenderer>()->IsEnabled();
    });
  };
  for (const Case& each :
       {Case{{23.5f, 1}, Key::W, 4.5f}, Case{{26.5f, 1}, Key::W, 4.5f}, Case{{27.5f, 1}, Key::W, 4.5f},
        Case{{28.5f, 1}, Key::W, 4.5f}, Case{{35.5f, 1}, Key::W, 4.5f}, Case{{38.5f, 1}, Key::W, 4.5f},
        Case{{35.5f, 4.5f}, Key::S, 1}, Case{{38.5f, 4.5f}, Key::S, 1}}) {
    SCOPED_TRACE(fmt::format("from {}, {}", each.from.x, each.from.y));
    PutPlayerAt(each.from);
    EXPECT_TRUE(isArrowShown());
    // Height alone does not end the climb: BWalkingOnStairs has to be false as well. The y values
    // are compared exactly, so the player must stand at the floor's own height.
    EXPECT_TRUE(
        Hold({each.key}, [&] { return player->Position().y == each.arrivesAt && !player->BWalkingOnStairs(); }));
  }
}

TEST_F(Player, OnFrontStairsSidewaysLeadsOffOnlyNearAnEnd) {
  PutPlayerAt({37.5f, 1});
  // 2.75 is the middle between the floors at 1 and 4.5, where D must not move the player at all;
  // above 4 the same key takes him off at the top.
  ASSERT_TRUE(Hold({Key::W}, [&] { return player->Position().y > 2.75f; }));
  EXPECT_EQ(player->Get<Animator>()->CurrentState().name, "facingaway");
  const Vec2 halfway = player->Position();
  HoldFor({Key::D}, 0.5f);
  EXPECT_EQ(player->Position(), halfway);

  ASSERT_TRUE(Hold({Key::W}, [&] { return player->Position().y > 4; }));
  HoldFor({Key::D}, 1);
  EXPECT_EQ(player->Position().y, 4.5f);
  EXPECT_GT(player->Position().x, 38);
}

TEST_F(Player, TheNearestThingIsMarkedAndInvestigatingForgetsIt) {
  FindObject("CigOMat")->SetPosition({12, 1});
  // The CigOMat at 12 is 0.625 away from 11.375 but 0.375 from 11.625, and the mark has to change
  // hands between the two places.
  PutPlayerAt({11.375f, 1});
  EXPECT_TRUE(IsMarked("Smoking Spot") && !IsMarked("CigOMat"));
  PutPlayerAt({11.625f, 1});
  EXPECT_TRUE(!IsMarked("Smoking Spot") && IsMarked("CigOMat"));

  player->SetInvestigationModeBool(true);
  // The mark has to go at once, with no frame stepped, while its return below is given three
  // frames.
  EXPECT_FALSE(IsMarked("CigOMat"));
  player->SetInvestigationModeBool(false);
  Step(3);
  EXPECT_TRUE(IsMarked("CigOMat"));
}

TEST_F(Player, AFallThroughTheFloorEndsBackOnIt) {
  PutPlayerAt({6, -3});
  ASSERT_TRUE(StepUntil([&] { return player->PlayerRigid->IsGrounded(); }));
  EXPECT_EQ(player->Position(), Vec2(6, 1));
}

TEST_F(Player, FliesThroughWallsAndComesBackAsHeWas) {
  PutPlayerAt({8, 1});
  player->SetPlayerDebugMode(true);
  EXPECT_FALSE(player->CurrentInteractable());
  HoldFor({Key::A, Key::W}, 0.5f);
  EXPECT_LT(player->Position().x, 0);
  // D brings the player back to the right before the flying ends, so that the drop which follows
  // ends at y 1.
  HoldFor({Key::D}, 0.25f);
  player->SetPlayerDebugMode(false);
  ASSERT_TRUE(StepUntil([&] { return player->Position().y == 1; }));
  EXPECT_TRUE(IsFree());
}

}  // namespace
}  // namespace sorvane
