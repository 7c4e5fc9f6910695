// The street lift in Dize's quarter, from the street.
#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "game-support/BundleTest.h"
#include "game-support/WorldPictures.h"
#include "world/Elevator.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

class QuarterLiftTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I1));
    ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
    player = Find<PlayerController>();
  }

  void Stand(Vec2 place) {
    player->SetPosition(place);
    Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    StepSeconds(1);
  }

  HeadlessHost host{{640, 360}};
  Ref<PlayerController> player;
};

// The cab waits behind the street's landing door: drawn shut until a press opens the door, and opened in sight.
TEST_F(QuarterLiftTest, TheCabIsDrawnShutUntilAPressOpensItsLandingDoorInSight) {
  const auto cabin = Find<Elevator>();
  const auto door = FindObject("ElevatorDoor_bottom")->Get<SameLevelDoor>();
  ASSERT_TRUE(cabin && door && cabin->bDown);
  Stand({door->Position().x - 0.75f, door->Position().y});
  ASSERT_EQ(player->CurrentInteractable(), &door->object);

  // How much of the cab's middle, away from the door beside it and from Dize, the picture draws over the lit inside:
  // the same picture with and without whatever stands across the cab's front.
  const Rect whole = cabin->Get<SpriteRenderer>()->Bounds();
  const Rect middle{whole.x + whole.width / 4, whole.y, whole.width / 2, whole.height};
  const auto front = cabin->object.FindChild("Lattice");
  ASSERT_TRUE(front && front->Get<SpriteRenderer>());
  const auto covered = [&] {
    const auto drawn = PixelsWithin(host.Picture(), middle);
    const auto renderer = front->Get<SpriteRenderer>();
    const bool wasEnabled = renderer->IsEnabled();
    renderer->SetEnabled(false);
    const auto inside = PixelsWithin(host.Picture(), middle);
    renderer->SetEnabled(wasEnabled);
    return std::pair(Differing(drawn, inside), static_cast<int>(drawn.size()));
  };
  const auto [shut, of] = covered();
  ASSERT_GT(of, 0);
  EXPECT_GT(shut, of / 2) << "pixels of the cab's middle drawn over before the press, of " << of;

  TestInput::Press(Key::E);
  ASSERT_TRUE(StepUntil([&] { return PlayerHasControl() && door->IsOpen(); }, 5));
  StepSeconds(1);
  const auto [open, ofThen] = covered();
  EXPECT_LT(open, ofThen / 20) << "pixels of the cab's middle still drawn over once the door is open, of " << ofThen;
}

}  // namespace
}  // namespace sorvane
