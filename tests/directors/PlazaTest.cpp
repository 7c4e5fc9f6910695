// The plaza's director: the operation that Dize and Gary follow from the van waits while the player chooses an answer.
#include "cameras/FadeSettings.h"
#include "dialogs/DialogStarter.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneHandler.h"
#include "support/TestInput.h"
#include "world/CountdownTimer.h"

namespace sorvane {
namespace {

class PlazaTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I8));
    ASSERT_TRUE(StepUntil([] { return Gary() && Gary()->BTalking; }));
  }

  static Ref<DialogStarter> Gary() {
    const Ref<Object> gary = FindObject("Gary");
    return gary ? gary->Get<DialogStarter>() : nullptr;
  }
  static bool RadioSpeaks() { return FindObject("Radio")->Get<DialogStarter>()->goWorldSpaceBubble->IsActive(); }
  static std::string Clock() { return Find<CountdownTimer>()->Get<Text>()->text; }
};

TEST_F(PlazaTest, TheClockAndTheRadioWaitWhileTheAnswersShow) {
  ASSERT_TRUE(StepUntil([] {
    TestInput::Press(Key::Space);
    return !Gary()->OfferedChoices().empty();
  }));
  Step();
  const std::string clock = Clock();
  for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
    Step();
    ASSERT_FALSE(RadioSpeaks()) << "after " << frame << " frames";
  }
  EXPECT_EQ(Clock(), clock);
  ASSERT_FALSE(Gary()->OfferedChoices().empty());

  TestInput::Press(Key::Enter);
  ASSERT_TRUE(StepUntil([] { return RadioSpeaks(); }, 7));
  EXPECT_TRUE(StepUntil([&] { return Clock() != clock; }, 2));
}

}  // namespace
}  // namespace sorvane
