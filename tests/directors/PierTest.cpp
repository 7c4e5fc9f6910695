// The pier's director: what Dize hands over is gone from his pocket.
#include "characters/NpcTargets.h"
#include "characters/PlayerController.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

class PierTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::I6_3));
    // Beside Quinn, up on the pier, where her dialogue leaves him.
    Find<PlayerController>()->SetPosition((*SceneBindings::Instance()->npcTargets)[51]);
    Step();
  }
};

TEST_F(PierTest, QuinnsCigaretteComesOutOfThePacket) {
  struct Case {
    const char* event;
    int before, after;
  };
  // The last starts Quinn's dialogue.
  for (const auto& [event, before, after] : {Case{"give-quinn-a-cig", 2, 1}, Case{"give-quinn-a-cig", 0, 0},
                                             Case{"talked-to-quinn-and-gave-cigarette", 1, 0}}) {
    SCOPED_TRACE(event);
    GameCell::Current()->numberOfAvailableCigarettes = before;
    const AwaitableRoutine handedOver = DispatchSceneEvent(event);
    ASSERT_TRUE(StepUntil([&] { return handedOver.HasFinished(); }, 30));
    EXPECT_TRUE(SceneDirectorBase::GetBool("bGaveQuinnACig"));
    EXPECT_EQ(GameCell::Current()->numberOfAvailableCigarettes, after);
  }
}

}  // namespace
}  // namespace sorvane
