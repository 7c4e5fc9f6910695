// A stranger walks up to the people, doors and panels of the first hour, and stops a step short of each, where one
// naturally stops: the picture offers it there, and the key answers.
#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game-support/BundleTest.h"
#include "game-support/PromptsDrawn.h"
#include "input/InputScopes.h"
#include "support/TestInput.h"
#include "world/Door.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

struct Approach {
  StorySceneId scene;
  const char* name;
  /// Where the walk begins, from the thing; the other side of it is that far the other way.
  float from;
  /// A door to use first, from that far: the one into the room, or the landing door of a lift.
  const char* through = nullptr;
  float throughFrom = 0;
};

void PrintTo(const Approach& approach, std::ostream* out) {
  *out << approach.name << (approach.from < 0 ? " from the left" : " from the right");
}

class WalkingUpTest : public BundleTest, public testing::WithParamInterface<Approach> {
 protected:
  /// How far short of a figure one stops who walks up to it.
  static constexpr float kAStepShort = 14.f / 16;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(GetParam().scene));
    ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
    player = Find<PlayerController>();
    ASSERT_TRUE(player);
  }

  void Stand(Vec2 place) {
    player->SetPosition(place);
    Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    StepSeconds(1);
  }

  /// How far the player's figure is from the thing's, along the floor.
  float Gap(const Object& thing) {
    const auto mine = DrawnAcross(*player->Get<SpriteRenderer>());
    const auto its = DrawnAcross(*thing.Get<SpriteRenderer>());
    if (!mine || !its) return 0;
    return std::max(its->first - mine->second, mine->first - its->second);
  }

  /// Walks towards the thing, and lets go of the key a step short of it.
  void WalkUpTo(const Object& thing) {
    const bool right = thing.Position().x > player->Position().x;
    TestInput::Hold(right ? Key::D : Key::A);
    const bool near = StepUntil([&] { return Gap(thing) <= kAStepShort; }, 10);
    TestInput::Release(right ? Key::D : Key::A);
    StepSeconds(1);
    ASSERT_TRUE(near) << "stopped " << Gap(thing) * 16 << " pixels short, at " << player->Position().x;
  }

  /// Presses the key, and tells whether the thing answered within a moment: it took the control, opened, or spoke,
  /// in a conversation or in a bubble.
  bool PressAnswers(const Object& thing) {
    TestInput::Press(Key::E);
    const auto door = thing.Get<SameLevelDoor>();
    const auto speaker = thing.Get<DialogStarter>();
    return StepUntil(
        [&] {
          return InputScopes::CurrentPlayerState() != InputState::Normal || (door && door->IsOpen()) ||
                 (speaker && (speaker->BTalking || speaker->IsShowingWorldSpaceLine()));
        },
        2);
  }

  HeadlessHost host{{640, 360}};
  Ref<PlayerController> player;
};

TEST_P(WalkingUpTest, APromptShowsAStepShortAndTheKeyAnswersThere) {
  const Approach& approach = GetParam();
  const auto thing = FindObject(approach.name, Search::IncludeInactive);
  ASSERT_TRUE(thing && thing->Get<SpriteRenderer>());
  const float y = thing->Position().y;
  if (approach.through) {
    const auto door = FindObject(approach.through);
    ASSERT_TRUE(door);
    Stand({door->Position().x + approach.throughFrom, door->Position().y});
    ASSERT_TRUE(PressAnswers(*door)) << approach.through;
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }, 10));
  }
  Stand({thing->Position().x + approach.from, y});
  ASSERT_NO_FATAL_FAILURE(WalkUpTo(*thing));
  const std::string where = fmt::format("{:.1f} pixels short of {}", Gap(*thing) * 16, approach.name);
  EXPECT_EQ(player->CurrentInteractable(), thing) << where;
  EXPECT_THAT(PromptsDrawn(host), testing::Not(testing::IsEmpty())) << "nothing offered " << where;
  EXPECT_TRUE(PressAnswers(*thing)) << "no answer " << where;
}

// Where two people stand closer than their reaches, the nearer answers the key and the other keeps quiet: at the
// villa's gate the priest and the constable both reach a player between them.
struct Between {
  const char* nearer;
  const char* farther;
  /// Where the player stands, from the nearer.
  float from;
};

void PrintTo(const Between& between, std::ostream* out) { *out << between.nearer << " nearer"; }

class TwoWithinReach : public BundleTest, public testing::WithParamInterface<Between> {};

TEST_P(TwoWithinReach, TheNearerOneAnswersTheKey) {
  const auto [nearer, farther, from] = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I3));
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
  const auto player = Find<PlayerController>();
  const auto near = FindObject(nearer), far = FindObject(farther);
  ASSERT_TRUE(player && near && far);
  player->SetPosition(near->Position() + Vec2(from, 0));
  StepSeconds(1);
  ASSERT_EQ(player->CurrentInteractable(), near) << nearer;
  ASSERT_TRUE(far->Get<Collider>()->Bounds().Overlaps(player->Get<Collider>()->Bounds())) << farther << " out of reach";
  TestInput::Press(Key::E);
  StepSeconds(1);
  const auto speaks = [](const Object& one) {
    const auto starter = one.Get<DialogStarter>();
    return starter->BTalking || starter->IsShowingWorldSpaceLine();
  };
  EXPECT_TRUE(speaks(*near)) << nearer << " does not answer";
  EXPECT_FALSE(speaks(*far)) << farther << " answers instead, from farther away";
}

INSTANTIATE_TEST_SUITE_P(, TwoWithinReach,
                         testing::Values(Between{"Caulroy", "Arjan", -1.5f}, Between{"Arjan", "Caulroy", 1.5f}));

INSTANTIATE_TEST_SUITE_P(, WalkingUpTest,
                         testing::Values(Approach{StorySceneId::I0_1, "Vendor", -4},
                                         Approach{StorySceneId::I0_1, "Vendor", 4},
                                         Approach{StorySceneId::I0_2, "Teacher", -4},
                                         Approach{StorySceneId::I1, "Laura", -3, "DoorToCatsApartment"},
                                         Approach{StorySceneId::I1, "DoorToCatsApartment", -3},
                                         Approach{StorySceneId::I1, "DoorToCatsApartment", 3},
                                         Approach{StorySceneId::I1, "ElevatorDoor_bottom", -3},
                                         Approach{StorySceneId::I1, "Wall Panel", -2.5f, "ElevatorDoor_bottom", -0.75f},
                                         Approach{StorySceneId::I1, "News machine", -3},
                                         Approach{StorySceneId::I1, "Cigarette machine", 3}));

}  // namespace
}  // namespace sorvane
