// The camera in whole scenes, with a player and people to look at.
#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"
#include "cameras/DialogCameraTarget.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/VideoPlayer.h"
#include "engine/ui/Layout.h"
#include "game-support/BundleTest.h"
#include "game-support/StreetTest.h"

namespace sorvane {
namespace {

// The constructor mounts the test bundle, loads the scene and lets three seconds pass, so a test
// body starts on a settled scene.
class CameraButtonsTest : public BundleTest {
 protected:
  CameraButtonsTest() {
    Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/boot.zip");
    Scenes::Current().LoadNow("Camera Test");
    StepSeconds(3);
  }

  // As a member, the host is constructed before the constructor's body runs, so it already exists
  // when the scene loads.
  HeadlessHost host;
};

TEST_F(CameraButtonsTest, EachButtonMakesTheMoveThatItsNameAndPlaceSay) {
  struct Case {
    const char* button;
    ZoomLevel zoom;
    float x;
    bool followsPlayer = false;
  };
  using enum ZoomLevel;
  const auto camera = Find<CameraManager>();
  // The rows share one scene and run in order, so a move starts where the previous one ended. The
  // row after AI expects followsPlayer to be false again, which shows that its button ends the
  // following.
  for (const auto& [button, zoom, x, followsPlayer] : {Case{"Zoom Wide", Wide, 0},
                                                       {"Pan far", Wide, 20},
                                                       {"Pan+Zoom above", Superwide, 30},
                                                       {"AI", Close, 4, true},
                                                       {"Pan+Follow Yun", Close, 12},
                                                       {"ROT", Normal, 0}}) {
    host.Tap(VisibleScreenRectOf(*FindObject(button)).Centre());
    StepSeconds(4);
    EXPECT_EQ(camera->CurrentZoomLevel, zoom) << button;
    EXPECT_NEAR(Find<CameraPivot>()->Position().x, x, 0.1) << button;
    EXPECT_EQ(camera->IsFollowingPlayer(), followsPlayer) << button;
  }
}

using StreetCameraTest = StreetTest;

TEST_F(StreetCameraTest, ADialogueIsSeenFromMidwayBetweenItsSpeakers) {
  Find<DialogCameraTarget>()->CurrentDialogPartner = Cast::Gary();
  Find<CameraManager>()->FollowDialog();
  StepSeconds(3);
  // The midpoint is the mean of the two x values: with the player's target at 10, the pivot has to
  // stand at (10 + 18) / 2 = 14.
  EXPECT_NEAR(Find<CameraPivot>()->Position().x, (player->cameraTarget->Position().x + 18) / 2, 0.01);
}

TEST_F(StreetCameraTest, TheTrailerIsSeenAndHeardAndLeavesNothingOverTheNextCutscene) {
  const auto video = Find<VideoPlayer>(Search::IncludeInactive);
  Find<CameraManager>()->StartPostDemoTrailer();
  StepSeconds(29);
  EXPECT_EQ(FindSpriteField(video->object)->Name(), "cutscenes/trailer/frame.5");
  EXPECT_TRUE(video->audioOutput->IsPlaying());

  Find<CameraManager>()->EndCutscene();
  EXPECT_FALSE(video->audioOutput->IsPlaying());
  Find<CameraManager>()->StartCutscene("mine");
  // No frame is stepped after the trailer ends, so both the sound and the picture have to go
  // within the calls themselves.
  EXPECT_FALSE(video->object.IsActive());
}

}  // namespace
}  // namespace sorvane
