// How the prologue ends when Dora does not reach the shelter in time.
#include "cameras/Fading.h"
#include "game-support/BundleTest.h"
#include "persistence/GameState.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

class DroviaTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::I0_2)); }
};

// The last explosion whites the corridor out; then the picture goes dark by degrees, and the next scene is asked for
// only once it is black.
TEST_F(DroviaTest, TheCountdownsEndFadesToBlackBeforeTheNextScene) {
  ASSERT_FALSE(GameState::Current()->escapedInProlog);
  DispatchSceneEvent("final-explosion");
  int fadingFrames = 0;
  float opacityAtTheSwitch = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        const float opacity = Fading::Instance()->BlackScreenOpacity();
        if (opacity > 0.05f && opacity < 0.95f) ++fadingFrames;
        opacityAtTheSwitch = opacity;
        return SceneHandler::Instance()->IsSwitching();
      },
      20 * kFramesPerSecond));
  EXPECT_GE(fadingFrames, kFramesPerSecond) << "frames in which the picture was neither clear nor black";
  EXPECT_GE(opacityAtTheSwitch, 0.99f);
}

}  // namespace
}  // namespace sorvane
