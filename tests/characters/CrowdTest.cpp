/*
 * Checks how a crowd of extras is spawned, strolls, flees and is evacuated on the test street. A
 * test that needs its own crowd hands settings to Respawn, which replaces the old crowd, then
 * steps frames and compares the floors and positions of the extras it finds. The entries of levels
 * are counted from 0 while an extra's currentLevel counts from 1, so levels[6] is floor 7.
 */
#include "characters/ExtraController.h"
#include "characters/ExtraSpawner.h"
#include "characters/ExtraTargets.h"
#include "game-support/StreetTest.h"
#include "scenes/SceneHandler.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

class Crowd : public StreetTest {
 protected:
  void Respawn(const ExtraSpawnerValues& values) {
    // The settings have to be in place before the switch to Day, and the new crowd is looked up
    // after three more frames.
    Find<ExtraSpawner>()->spawnerSettings = {
        std::make_shared<const ExtraSpawnerSettings>(ExtraSpawnerSettings{values, {}})};
    SceneHandler::Instance()->SwitchToTimeOfDay(TimeOfDay::Day);
    Step(3);
  }
};

TEST_F(Crowd, IsReplacedAndSharedOutByTheWidthOfTheFloors) {
  // The lists hold 0, 2 and 8 floors: half of 1, 5 and 100, rounded down and capped at maxExtras.
  // Widths of 30 and 10 share the eight out as six to two.
  const std::tuple<int, std::vector<int>> cases[] = {{1, {}}, {5, {1, 1}}, {100, {1, 1, 1, 1, 1, 2, 1, 2}}};
  for (const auto& [startCrowdSize, expected] : cases) {
    Respawn({.maxExtras = 8, .startCrowdSize = startCrowdSize, .levels = {{{4.5f, 0, 30}, {1, 0, 10}}}});
    std::vector<int> floors;
    for (const auto& extra : FindAll<Extra>()) floors.push_back(extra->currentLevel);
    EXPECT_EQ(floors, expected);
  }
}

TEST_F(Crowd, KeepsStrollingWithinItsFloor) {
  Respawn({.maxExtras = 10, .startCrowdSize = 20, .levels = {{{4.5f, 33, 45}}}});
  StepSeconds(60);
  std::set<const Extra*> seenMoving;
  const auto extras = FindAll<ExtraController>();
  EXPECT_TRUE(StepUntil(
      [&] {
        // The set gathers movers over many frames, since the extras need not all walk at the same
        // moment.
        for (const auto& each : extras) {
          if (each->IsMoving()) seenMoving.insert(each->extra.Get());
          EXPECT_TRUE(Rect(33, 4.5f, 12.01f, 0.01f).Contains(each->Position()));
        }
        return seenMoving.size() == extras.size();
      },
      200));
}

TEST_F(Crowd, FleesTheWayItIsToldFromTheFirstStep) {
  const auto extra = Find<ExtraController>();
  for (const bool left : {true, false}) {
    const AwaitableRoutine change = extra->EnterFlightBehaviour(left, true, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return change.HasFinished(); }));
    const float x = extra->Position().x;
    StepSeconds(1);
    // The factor makes both directions count as positive: from x 10 to 5 leftwards gives 5 * 1,
    // and from 10 to 15 rightwards gives -5 * -1.
    EXPECT_GT((x - extra->Position().x) * (left ? 1 : -1), 4.5f);
  }
  extra->EnterStationaryBehaviour(true, true, 0);
  Step(3);
  EXPECT_EQ(extra->GetPosture(), Posture::Sitting);
  EXPECT_FALSE(extra->IsMoving());
}

TEST_F(Crowd, IsEvacuatedIntoTheSafeRoomOrPanicsBelowIt) {
  ExtraSpawnerValues values{.maxExtras = 12, .startCrowdSize = 24};
  values.levels[4] = {9, 0, 10};
  values.levels[6] = {1, 0, 0.1f};
  Respawn(values);
  Object& targets = Object::Create("Targets");
  const std::pair<const char*, Vec2> knots[] = {
      {"L5 Stairs top left", {0, 9}},      {"L6 Stairs bottom left", {0, 5}},  {"L6 Stairs top right", {9, 5}},
      {"L07 Stairs bottom right", {9, 1}}, {"L6 Safe room in front", {12, 5}}, {"L6 Safe room inside", {30, 5}},
      {"L7 Safe room in front", {5, 1}},   {"Lobby Stairs top", {99, 99}},
  };
  for (const auto& [name, place] : knots) Object::Create(name, &targets).SetPosition(place);
  targets.Add<ExtraTargets>();
  const auto door = FindObject("Side Door");
  door->SetName("Safe Room Door");
  door->Get<SameLevelDoor>()->DoorOpens(true);

  for (const auto& each : FindAll<ExtraController>()) each->EnterRunToSafeRoomBehaviour(true, 0);
  StepSeconds(20);
  std::set<int> floors;
  for (const auto& extra : FindAll<Extra>()) {
    floors.insert(extra->currentLevel);
    // Nobody is spawned on floor 6, so extras found there have run down from floor 5 and stand
    // around the inner knot at x 30. Those of floor 7 are still on their own strip, 0.1 wide at y
    // 1.
    const Rect expected = extra->currentLevel == 6 ? Rect(25, 5, 10.1f, 0.01f) : Rect(0, 1, 0.2f, 0.01f);
    EXPECT_TRUE(expected.Contains(extra->Position())) << fmt::format("{}", extra->Position());
  }
  EXPECT_EQ(floors, std::set({6, 7}));
}

}  // namespace
}  // namespace sorvane
