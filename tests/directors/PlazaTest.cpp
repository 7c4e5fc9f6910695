// The plaza's director: the operation that Dize and Gary follow from the van waits while the player chooses an answer.
#include "cameras/CameraManager.h"
#include "cameras/FadeSettings.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/assets/Scenes.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/WorldPictures.h"
#include "input/InputScopes.h"
#include "investigation/ObjectiveArrow.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "support/TestInput.h"
#include "world/CountdownTimer.h"

namespace sorvane {
namespace {

class PlazaTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I8));
    ASSERT_TRUE(StepUntil([] { return Gary() && Gary()->BTalking; }));
  }

  static Ref<DialogStarter> Gary() {
    const Ref<Object> gary = FindObject("Gary");
    return gary ? gary->Get<DialogStarter>() : nullptr;
  }
  static bool RadioSpeaks() { return FindObject("Radio")->Get<DialogStarter>()->goWorldSpaceBubble->IsActive(); }
  static std::string Clock() { return Find<CountdownTimer>()->Get<Text>()->text; }
};

TEST_F(PlazaTest, TheClockAndTheRadioWaitWhileTheAnswersShow) {
  ASSERT_TRUE(StepUntil([] {
    TestInput::Press(Key::Space);
    return !Gary()->OfferedChoices().empty();
  }));
  Step();
  const std::string clock = Clock();
  for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
    Step();
    ASSERT_FALSE(RadioSpeaks()) << "after " << frame << " frames";
  }
  EXPECT_EQ(Clock(), clock);
  ASSERT_FALSE(Gary()->OfferedChoices().empty());

  TestInput::Press(Key::Enter);
  ASSERT_TRUE(StepUntil([] { return RadioSpeaks(); }, 7));
  EXPECT_TRUE(StepUntil([&] { return Clock() != clock; }, 2));
}

/// The man whom the unit takes for Boyt, by the sheet that was sent: hair, mark and beard, "-" for a line left blank.
struct SentSheet {
  const char* name;
  std::array<const char*, 3> answers;
  const char* suspect;
};

void PrintTo(const SentSheet& sheet, std::ostream* out) { *out << sheet.name; }

class PlazaSuspectTest : public BundleTest, public testing::WithParamInterface<SentSheet> {};

TEST_P(PlazaSuspectTest, TheUnitShootsTheManThatTheSheetDescribes) {
  GameCell cell;
  for (std::size_t i = 0; const char* option : {"hair", "mark", "beard"}) {
    const std::string answer = GetParam().answers.at(i++);
    if (answer != "-") cell.Cases.SetCurrentAttributeId("bannys-murderer", option, answer);
  }
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I8, cell));
  StepSeconds(5);
  DispatchSceneEvent("start-action");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObject("Wrong Boyt")); }));
  // The director dresses him two frames after showing him.
  StepSeconds(0.5);
  EXPECT_EQ(FindObject("Wrong Boyt")->Get<SpriteRenderer>()->sprite.Name(), GetParam().suspect);
}

class PlazaAftermathTest : public BundleTest {
 protected:
  HeadlessHost host{{640, 360}};
};

// After the bloody shots the waymark to the cafe hangs over the aftermath, where the waiter lies and the medic kneels
// for the rest of the scene: it points the way past them, over no face.
TEST_F(PlazaAftermathTest, TheWaymarkToTheCafeHangsOverNoFaceOfThoseLeftLying) {
  GameCell cell;
  cell.Cases.SetCurrentAttributeId("bannys-murderer", "hair", "bald");
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I8, cell));
  // Through the talk in the van, answering as offered, until the unit goes in.
  ASSERT_TRUE(StepUntil(
      [] {
        TestInput::Press(Key::Space);
        return static_cast<bool>(FindObject("Medic"));
      },
      240));
  ASSERT_TRUE(StepUntil([] { return PlayerHasControl(); }, 30)) << fmt::format("{}", InputScopes::StackContents());
  const Ref<Object> arrow = FindObject("Arrow to the cafe");
  ASSERT_TRUE(arrow);
  // Dize stands by the fountain, with the camera on him, where the way to the cafe has shown.
  Find<PlayerController>()->SetPosition({45.5f, arrow->Position().y});
  Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  arrow->Get<ObjectiveArrow>()->ShowArrow();
  StepSeconds(2);
  ASSERT_TRUE(PlayerHasControl());
  const auto drawnOver = [&](const Rect& place) {
    const auto with = PixelsWithin(host.Picture(), place);
    const Vec2 at = arrow->Position();
    arrow->SetPosition(at + Vec2(0, 1000));
    const auto without = PixelsWithin(host.Picture(), place);
    arrow->SetPosition(at);
    return std::pair(with.size(), Differing(with, without));
  };
  ASSERT_GT(drawnOver(arrow->Get<SpriteRenderer>()->Bounds()).second, 0) << "the waymark is in the picture";
  for (const char* lying : {"Waiter", "Medic"}) {
    const auto face = FindObject(lying)->Get<Face>()->Drawn();
    ASSERT_TRUE(face) << lying;
    const auto [shown, differing] = drawnOver(*face);
    ASSERT_GT(shown, 0u) << "the face of the " << lying << " is in the picture";
    EXPECT_EQ(differing, 0) << "pixels of the face of the " << lying << " that the waymark is drawn over";
  }
}

INSTANTIATE_TEST_SUITE_P(
    , PlazaSuspectTest,
    testing::Values(SentSheet{"Described", {"blond", "whiskey-bottle", "red"}, "suspects/blondWhiskeyRed"},
                    // Where the sheet says nothing, the unit has the hotel's description.
                    SentSheet{"Blank", {"-", "-", "-"}, "suspects/redViolaRed"},
                    SentSheet{"HalfBlank", {"bald", "-", "-"}, "suspects/redViolaRed"}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace sorvane
