// Frames of the story's scenes drawn as on a computer without a graphics card, with and without the painter's
// shortcuts for one.
#include "engine/graphics/Frame.h"
#include "engine/graphics/Screen.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "support/OffscreenPainters.h"
#include "support/TestInput.h"

namespace sorvane {
namespace {

struct Showing {
  StorySceneId scene;
  Vec2i screen;
};

class SceneFramesTest : public BundleTest, public testing::WithParamInterface<Showing> {
 protected:
  SceneFramesTest() {
    Screen::SetSize(GetParam().screen);
    Screen::SetDisplaySize(GetParam().screen);
  }

  void SetUp() override {
    std::string whyNot;
    painters = OffscreenPainters::Open(GetParam().screen, whyNot);
    if (!painters) GTEST_SKIP() << whyNot;
  }

  /// Fails if the shortcuts change a pixel, or if the frame shows next to nothing, which would prove nothing.
  void ExpectTheSameFrame(std::string_view moment) {
    EXPECT_EQ(painters->Differences(DrawFrame), "") << moment;
    std::set<std::uint32_t> colours;
    for (const Pixel pixel : painters->LastPicture().Pixels()) colours.insert(std::bit_cast<std::uint32_t>(pixel));
    EXPECT_GT(colours.size(), 100) << moment;
  }

  std::unique_ptr<OffscreenPainters> painters;
};

// The player runs both ways, so that the sprites flip, and opens the cell over the scene; the wet floors, the drips
// and the puffs of steam, the lamps and the crowds are the scenes' own.
TEST_P(SceneFramesTest, TheShortcutsWithoutAGraphicsCardChangeNoPixel) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(GetParam().scene));
  ExpectTheSameFrame("on taking control");

  TestInput::Hold(Key::Shift);
  TestInput::Hold(Key::D);
  StepSeconds(1.5);
  ExpectTheSameFrame("running to the right");
  TestInput::Release(Key::D);
  TestInput::Hold(Key::A);
  StepSeconds(1);
  ExpectTheSameFrame("running to the left");
  TestInput::Release(Key::A);
  TestInput::Release(Key::Shift);

  TestInput::Press(Key::Tab);
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Cell; }, 5));
  StepSeconds(1);
  ExpectTheSameFrame("with the cell open");
}

// A window of the native picture's even multiple is drawn at half its size and enlarged; one of another shape keeps
// bars, and a large one has the interface at six pixels a texel.
INSTANTIATE_TEST_SUITE_P(, SceneFramesTest,
                         testing::Values(Showing{StorySceneId::II1_1, {1280, 720}},
                                         Showing{StorySceneId::I5, {1366, 768}},
                                         Showing{StorySceneId::I6_1, {1920, 1080}}),
                         [](const auto& info) { return std::string(EnumName(info.param.scene)); });

}  // namespace
}  // namespace sorvane
