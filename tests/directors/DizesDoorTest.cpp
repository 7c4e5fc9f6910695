// The smart home at Dize's door in his quarter: the number pad's lesson, a wrong code and the answer to it.
#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/DialogBox.h"
#include "game-support/PromptsDrawn.h"
#include "game-support/WorldPictures.h"
#include "input/ControlScheme.h"
#include "input/InputScopes.h"
#include "investigation/NumberPadManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "support/TestInput.h"
#include "ui/ScreenSpaceTutorial.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

class DizesDoorTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I1));
    // Reading on through whatever the scene opens with.
    ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
  }

  static bool LessonShows() {
    return Find<SSTutorialIdentifier>(Search::IncludeInactive)->Get<ScreenSpaceTutorial>()->IsShowing();
  }
  static void Type(std::string_view code) {
    TestInput::Press(Key::N);
    for (const char digit : code) TestInput::Press(DigitKey(digit - '0'));
  }

  /// The smart home opens the number pad, and its lesson is read.
  void AllowThePad() {
    DispatchSceneEvent("allow-number-pad");
    ASSERT_TRUE(StepUntil(LessonShows, 2));
    ASSERT_TRUE(ReadOnUntilThePlayerHasControl(20));
  }

  struct Seen {
    int boxFrames = 0;
    /// Frames in which the box showed neither a line nor a portrait.
    int emptyBoxFrames = 0;
    int lessonFrames = 0;
  };

  /// Steps on for that long, reading on with the say key, and counts what was seen frame by frame.
  Seen Watch(double seconds) {
    const Ref<DialogCanvasContainer> box = Find<DialogCanvasContainer>();
    Seen seen;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      if (BoxIsSeen(*box)) {
        ++seen.boxFrames;
        seen.emptyBoxFrames += BoxIsEmpty(*box);
      }
      seen.lessonFrames += LessonShows();
      if (frame % kFramesPerSecond == kFramesPerSecond - 1) TestInput::Press(Key::Space);
      Step();
    }
    return seen;
  }
  /// Types the code on the pad and sends it, and watches the answer for as long as it takes.
  Seen Send(std::string_view code) {
    Type(code);
    TestInput::Press(Key::Enter);
    return Watch(8);
  }
};

TEST_F(DizesDoorTest, AWrongCodeIsAnsweredInABoxThatIsNeverEmptyAndTheLessonDoesNotComeBack) {
  ASSERT_NO_FATAL_FAILURE(AllowThePad());
  const Seen answer = Send("5013");
  EXPECT_GT(answer.boxFrames, 0) << "the smart home did not answer";
  EXPECT_EQ(answer.emptyBoxFrames, 0);
  EXPECT_EQ(answer.lessonFrames, 0) << "the lesson came back after the wrong code";
  ASSERT_TRUE(PlayerHasControl());

  // The pad opens on its lit reset key, which clears the code; then the right one opens the door.
  TestInput::Press(Key::N);
  EXPECT_EQ(FindObject("Pad/Display/Digits")->Get<Text>()->text, "5013");
  EXPECT_EQ(FindObject("Keys/Clear")->Get<Image>()->sprite.Name(), "cell/key-marked");
  TestInput::Press(Key::E);
  EXPECT_EQ(FindObject("Pad/Display/Digits")->Get<Text>()->text, "");
  TestInput::Press(Key::N);
  Type("5031");
  TestInput::Press(Key::Enter);
  const Seen welcome = Watch(8);
  EXPECT_GT(welcome.boxFrames, 0);
  EXPECT_EQ(welcome.emptyBoxFrames, 0);
  EXPECT_TRUE(StepUntil([] { return FindObject("Apartment door")->Get<Collider>()->IsEnabled(); }, 10));
}

// Once his door stands open it has nothing more to offer, and the smart home beside it, within reach still, is the one
// that the key answers: the picture shows the key over him for it.
TEST_F(DizesDoorTest, OnceHisDoorIsOpenTheKeyShowsForTheSmartHomeThatAnswersIt) {
  ASSERT_NO_FATAL_FAILURE(AllowThePad());
  Send("5031");
  const auto door = FindObject("Apartment door");
  const auto smartHome = FindObject("SmartHome");
  const auto player = Find<PlayerController>();
  ASSERT_TRUE(door && smartHome && player);
  ASSERT_TRUE(StepUntil([&] { return door->Get<Collider>()->IsEnabled(); }, 10));
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(20));

  HeadlessHost host{{640, 360}};
  player->SetPosition({door->Position().x - 0.5f, door->Position().y});
  Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  StepSeconds(1);
  ASSERT_EQ(player->CurrentInteractable(), door);
  TestInput::Press(Key::E);
  ASSERT_TRUE(StepUntil([&] { return door->Get<SameLevelDoor>()->IsOpen(); }, 2));
  StepSeconds(1);
  ASSERT_EQ(player->CurrentInteractable(), smartHome) << "the smart home is not the one to use by the open door";
  EXPECT_THAT(PromptsDrawn(host), testing::Not(testing::IsEmpty())) << "no key over Dize by the open door";
  TestInput::Press(Key::E);
  const auto starter = smartHome->Get<DialogStarter>();
  EXPECT_TRUE(StepUntil([&] { return starter->BTalking || starter->IsShowingWorldSpaceLine(); }, 2))
      << "the smart home does not answer the key";
}

// The door that opens into his flat is drawn as wide as a door, as the doors in the back walls are, and not as a post
// that a player takes for part of the wall.
TEST_F(DizesDoorTest, HisOwnDoorIsDrawnAsWideAsADoor) {
  const auto door = FindObject("Apartment door");
  const auto inTheWall = FindObject("DoorToCatsApartment", Search::IncludeInactive);
  ASSERT_TRUE(door && inTheWall);
  const auto drawn = DrawnAcross(*door->Get<SpriteRenderer>());
  const auto aDoor = DrawnAcross(*inTheWall->Get<SpriteRenderer>());
  ASSERT_TRUE(drawn && aDoor);
  EXPECT_GE((drawn->second - drawn->first) * 16, (aDoor->second - aDoor->first) * 16 * 2 / 3)
      << "pixels across his door, against " << (aDoor->second - aDoor->first) * 16 << " across a door in the wall";
}

}  // namespace
}  // namespace sorvane
