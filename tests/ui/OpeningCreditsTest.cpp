// The staff credits of the prologue's lift ride, as the player sees them.
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/Credits.h"

namespace sorvane {
namespace {

using OpeningCredits = BundleTest;

/// How much of the group can be seen: the most opaque of its lines.
float Seen(const Object& group) {
  float seen = 0;
  for (const auto& text : group.GetAllInChildren<Text>()) {
    for (const Text::ShownLine& line : text->ShownLines()) seen = std::max(seen, line.opacity);
  }
  return seen;
}

TEST_F(OpeningCredits, EachCreditOfTheRideIsSeenWholeAndAlone) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I0_1));
  ASSERT_TRUE(StepUntil([] { return SceneHandler::Instance()->CurrentStoryScene() == StorySceneId::I0_1; }));
  const auto credits = Find<Credits>();
  const std::vector<Ref<Object>> groups = {
      credits->goStoryCredits,       credits->goSFXCredits,    credits->goMusicCredits,         credits->goArtCredits,
      credits->goProgrammingCredits, credits->goShaderCredits, credits->goAdditionalArtCredits, credits->goVOCredits,
      credits->goLocaCredits,        credits->goInternsCredits};
  DispatchSceneEvent("elevator-credits");

  std::vector<float> most(groups.size());
  for (int frame = 0; frame < 45 * kFramesPerSecond; ++frame, Step()) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const float opacity = Seen(*groups[i]);
      most[i] = std::max(most[i], opacity);
      if (opacity > 0.01f) seen.push_back(groups[i]->Name());
    }
    ASSERT_LE(seen.size(), 1) << testing::PrintToString(seen) << " at " << frame / kFramesPerSecond << " s";
  }
  EXPECT_THAT(most, testing::Each(testing::FloatNear(1, 0.01f)));
}

}  // namespace
}  // namespace sorvane
