// The church of Corion, where the agency goes in first.
#include "characters/Cast.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game-support/BundleTest.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

struct GuardStaging {
  bool convinced;
  const char* event;
  const char* layer;
  int order;
};

class ChurchGuard : public BundleTest, public testing::WithParamInterface<GuardStaging> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::II8)); }
};

// Staged at a depth of his own, seated out of the way or fallen, he must not be sorted by his height again.
TEST_P(ChurchGuard, KeepsTheDepthHeIsStagedAt) {
  SceneDirectorBase::SetBool("bConvincedGuard", GetParam().convinced);
  DispatchSceneEvent(GetParam().event);
  StepSeconds(5);
  const Ref<SpriteRenderer> guard = Cast::TempleGuard()->Sprite();
  EXPECT_EQ(guard->sortingLayer, SortingLayer(GetParam().layer));
  EXPECT_EQ(guard->sortingOrder, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(SeatedOrShot, ChurchGuard,
                         testing::Values(GuardStaging{true, "camera-show-agency", "MG/back", -2200},
                                         GuardStaging{false, "agency-enter-church", "MG/middlewall", 50}),
                         [](const auto& staging) { return staging.param.convinced ? "Seated" : "Shot"; });

}  // namespace
}  // namespace sorvane
