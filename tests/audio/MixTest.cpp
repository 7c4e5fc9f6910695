// What the player hears where he waits: the whole game's mix, rendered by a device that plays into memory.
#include <cmath>

#include "engine/assets/Scenes.h"
#include "engine/audio/Audio.h"
#include "game-support/BundleTest.h"
#include "support/TestInput.h"

namespace sorvane {
namespace {

class MixTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Audio::Current().OpenLoopback()); }

  /// The loudness of each second of the next so many, in decibels below full scale.
  std::vector<float> LoudnessOfEachSecond(int seconds) {
    std::vector<float> levels;
    for (int second = 0; second < seconds; ++second) {
      double sum = 0;
      std::size_t count = 0;
      for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        Step();
        for (const float sample : Audio::Current().Render(Audio::kLoopbackRate / kFramesPerSecond)) {
          sum += double(sample) * sample;
          ++count;
        }
      }
      levels.push_back(static_cast<float>(10 * std::log10(std::max(sum / std::max<std::size_t>(count, 1), 1e-12))));
    }
    return levels;
  }
};

// The lowest stretch of a mix that is meant to be heard: far above a device's silence (about -76 dB here), below
// the quietest ambience.
constexpr float kAudible = -60;

TEST_F(MixTest, DroviaIsNeverSilentWhileNoahTalks) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I0_1));
  // The savegame's lamp, the logos and the pan over the dome; then she walks up to where Noah calls her, and the
  // music goes.
  const auto talking = [] { return std::ranges::count(InputScopes::StackContents(), InputScope::Dialog) > 0; };
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }, 120));
  TestInput::Hold(Key::D);
  ASSERT_TRUE(StepUntil(talking, 20));
  TestInput::Release(Key::D);
  const std::vector<float> levels = LoudnessOfEachSecond(40);
  EXPECT_GT(std::ranges::min(levels), kAudible) << testing::PrintToString(levels);
}

TEST_F(MixTest, TheSlotMenuHasItsRainAndItsMusic) {
  ASSERT_TRUE(Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/boot.zip"));
  Scenes::Current().LoadNow("Profile Selection");
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::UiOnly; }));
  const std::vector<float> levels = LoudnessOfEachSecond(30);
  EXPECT_GT(std::ranges::min(levels), kAudible) << testing::PrintToString(levels);
}

}  // namespace
}  // namespace sorvane
