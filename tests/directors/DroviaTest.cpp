// How the prologue ends when Dora does not reach the shelter in time.
#include "cameras/Fading.h"
#include "characters/PlayerController.h"
#include "engine/graphics/Texture.h"
#include "engine/host/HeadlessHost.h"
#include "game-support/BundleTest.h"
#include "investigation/ObjectiveArrow.h"
#include "persistence/GameState.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

class DroviaTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::I0_2)); }

  HeadlessHost host{{640, 360}};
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

// Once the blast has whited the corridor out, nothing shows on the white: neither the arrows that point the way, which
// no light reaches, nor the interface.
TEST_F(DroviaTest, TheWhiteOfTheLastExplosionCoversTheMarkersAndTheInterface) {
  for (const auto& arrow : FindAll<ObjectiveArrow>()) arrow->ShowArrow();
  DispatchSceneEvent("final-explosion");
  std::optional<Texture> whitest;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Fading::Instance()->BlackScreenOpacity() > 0) return true;
        whitest = host.Picture();
        return false;
      },
      20 * kFramesPerSecond));
  ASSERT_TRUE(whitest);
  int coloured = 0;
  for (int y = 0; y < whitest->Size().y; ++y) {
    for (int x = 0; x < whitest->Size().x; ++x) {
      const Pixel pixel = whitest->At(x, y);
      coloured += std::min({pixel.r, pixel.g, pixel.b}) < 250;
    }
  }
  EXPECT_EQ(coloured, 0) << "pixels that are not white, in the last frame before the picture goes dark";
}

// A waymark shows the player a way to take: whatever takes the control away takes the mark with it, and the control's
// return brings it back. Losing Dora at the last explosion is one such loss, where the mark stood beside her body.
TEST_F(DroviaTest, AWaymarkGoesFromThePictureWhenThePlayerLosesControl) {
  const auto player = Find<PlayerController>();
  const auto arrows = FindAll<ObjectiveArrow>();
  ASSERT_FALSE(arrows.empty());
  ObjectiveArrow& arrow = *arrows.front();
  arrow.object.SetPosition(player->Position() + Vec2(1, 1));
  arrow.ShowArrow();
  StepSeconds(1);
  // Whether the picture changes where nothing else does when the arrow is taken far away.
  const auto drawn = [&] {
    const Texture with = host.Picture();
    const Vec2 place = arrow.object.Position();
    arrow.object.SetPosition(place + Vec2(0, 1000));
    const Texture without = host.Picture();
    arrow.object.SetPosition(place);
    for (int y = 0; y < with.Size().y; ++y) {
      for (int x = 0; x < with.Size().x; ++x) {
        const Pixel a = with.At(x, y), b = without.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(drawn()) << "the arrow beside Dora";

  InputScopes::AddCutsceneMarker();
  Step();
  EXPECT_FALSE(drawn()) << "in a cutscene";
  InputScopes::RemoveCutsceneMarker();
  Step();
  EXPECT_TRUE(drawn()) << "with the control back";

  DispatchSceneEvent("final-explosion");
  ASSERT_TRUE(StepUntil([] { return InputScopes::CurrentPlayerState() != InputState::Normal; }, 5));
  Step();
  EXPECT_FALSE(drawn()) << "beside Dora's body, before the white has come";
}

}  // namespace
}  // namespace sorvane
