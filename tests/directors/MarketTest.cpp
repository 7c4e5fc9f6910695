// The lower market at dawn, where Zora shares a beer with Dize.
#include "characters/Cast.h"
#include "engine/animation/Animator.h"
#include "game-support/BundleTest.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

class MarketTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::II7)); }
};

// His second sip comes half a minute after the first; a quick reader has ended the talk by then.
TEST_F(MarketTest, DizeTakesNoSipAfterHeHasPutTheBeerAway) {
  const Ref<Animator> dize = Cast::Dize()->Get<Animator>();
  DispatchSceneEvent("accepted-beer");
  ASSERT_TRUE(StepUntil([&] { return dize->CurrentState().name == "beerdrink"; }));
  DispatchSceneEvent("after-zora-dialogs");

  std::vector<std::string> gestures;
  for (int frame = 0; frame < 45 * kFramesPerSecond; ++frame) {
    Step();
    const std::string state(dize->CurrentState().name);
    if (state.starts_with("beer") && (gestures.empty() || gestures.back() != state)) gestures.push_back(state);
  }
  EXPECT_THAT(gestures, testing::Contains("beerputaway"));
  EXPECT_THAT(gestures, testing::Not(testing::Contains("beerdrink")));
}

}  // namespace
}  // namespace sorvane
