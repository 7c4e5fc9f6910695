// The train rides: scenery that rushes past the windows of a carriage that stands still.
#include "game-support/BundleTest.h"
#include "scenes/Trainsition.h"

namespace sorvane {
namespace {

using Trainsition = BundleTest;

// A piece that has come back to its pool still stands beyond its line; it must not be sent back there at once.
TEST_F(Trainsition, ARecycledPieceSetsOutFromTheSpawner) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I3_I4));
  ASSERT_TRUE(StepUntil([] { return bool(Find<TrainsitionSpawner>()); }));
  const Ref<TrainsitionSpawner> spawner = Find<TrainsitionSpawner>();
  Ref<TrainsitionElement> recycled;
  // The masts come every half second, and the first of them is the first to reach the line.
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& piece : FindAll<TrainsitionElement>(Search::IncludeInactive)) {
      if (piece && !piece->object.IsActive() && piece->Position().x >= piece->despawnXPosition) recycled = piece;
    }
    return bool(recycled);
  }));

  spawner->SpawnTrackElement();
  EXPECT_TRUE(recycled->object.IsActive());
  EXPECT_EQ(recycled->Position(), spawner->Position());
  Step(2);
  EXPECT_TRUE(recycled->object.IsActive());
  EXPECT_GT(recycled->Position().x, spawner->Position().x);
}

}  // namespace
}  // namespace sorvane
