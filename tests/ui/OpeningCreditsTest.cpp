// The staff credits of the prologue's lift ride, as the player sees them.
#include "characters/PlayerController.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "scenes/SceneEventDispatcher.h"
#include "support/TestInput.h"
#include "ui/Credits.h"
#include "world/Elevator.h"

namespace sorvane {
namespace {

using OpeningCredits = BundleTest;

/// How much of the group can be seen: the most opaque of its lines.
float Seen(const Object& group) {
  // A group with no texts, or whose texts show no lines, keeps this 0 and so counts as unseen.
  float seen = 0;
  for (const auto& text : group.GetAllInChildren<Text>()) {
    for (const Text::ShownLine& line : text->ShownLines()) seen = std::max(seen, line.opacity);
  }
  return seen;
}

// Two records are kept over 45 seconds of frames: the groups visible in the current frame, at most
// one, and the highest opacity each group has reached, which must end within 0.01 of 1. A group
// that never came up would leave its peak at 0 and fail at the end.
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
      // The threshold forgives the last trace of a fade: 0.005 is unseen, but two groups at 0.02
      // in one frame already fail.
      if (opacity > 0.01f) seen.push_back(groups[i]->Name());
    }
    ASSERT_LE(seen.size(), 1) << testing::PrintToString(seen) << " at " << frame / kFramesPerSecond << " s";
  }
  EXPECT_THAT(most, testing::Each(testing::FloatNear(1, 0.01f)));
}

TEST_F(OpeningCredits, NothingBrightIsSeenBehindTheWordsOfTheRide) {
  HeadlessHost host;
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I0_1));
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
  // Into the cabin, as the player comes to it, and the ride down with the credits.
  const auto player = Find<PlayerController>();
  const auto cabin = Find<Elevator>();
  const Ref<Object> panel = FindObject("Wall Panel");
  DispatchSceneEvent("opened-elevator");
  StepSeconds(2);
  InputScopes::ResetStackAndEnterInputScope(InputScope::Player);
  player->SetPosition(panel->Position());
  // The camera comes after her.
  StepSeconds(3);
  TestInput::Press(Key::E);
  ASSERT_TRUE(StepUntil([&] { return cabin->BMoving; }, 5));

  const Ref<Canvas> credits = Find<Credits>()->Get<Canvas>();
  int linesSeen = 0;
  // The counter moves on by the same 10 frames as the game, so dividing it gives the seconds into
  // the ride. The 60 second limit ends the loop if the cabin never stops.
  for (int frame = 0; cabin->BMoving && frame < 60 * kFramesPerSecond; frame += 10, Step(10)) {
    std::vector<std::pair<std::string, Rect>> lines;
    for (const auto& text : credits->object.GetAllInChildren<Text>()) {
      for (const Text::ShownLine& line : text->ShownLines()) {
        if (line.opacity > 0.5f && line.end > line.begin) lines.emplace_back(text->text, line.onScreen);
      }
    }
    if (lines.empty()) continue;
    // What is seen behind the words.
    const auto texts = credits->object.GetAllInChildren<Text>();
    // The texts are off only while the picture is taken, so that their own letters are not
    // counted. The areas were measured before, while the lines still showed.
    for (const auto& text : texts) text->SetEnabled(false);
    const Texture world = host.Picture();
    for (const auto& text : texts) text->SetEnabled(true);
    for (const auto& [words, area] : lines) {
      ++linesSeen;
      // Screen rectangles count y upwards and picture rows count downwards: in a picture 1000
      // high, a line whose upper edge is at 300 begins in row 700.
      const int top = world.Size().y - static_cast<int>(area.Max().y);
      int bright = 0;
      for (int y = std::max(0, top); y < std::min(world.Size().y, top + static_cast<int>(area.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(area.x));
             x < std::min(world.Size().x, static_cast<int>(area.Max().x)); ++x) {
          const Pixel pixel = world.At(x, y);
          // The strongest channel decides, so a pure red of 200 is bright while a grey of 150 is
          // not.
          bright += std::max({pixel.r, pixel.g, pixel.b}) > 150;
        }
      }
      EXPECT_EQ(bright, 0) << "behind \"" << words << "\", " << frame / kFramesPerSecond << " s into the ride";
    }
  }
  // With no lines seen the loop would check nothing and pass. The count is one per line and
  // sampled frame.
  EXPECT_GT(linesSeen, 10);
}

}  // namespace
}  // namespace sorvane
