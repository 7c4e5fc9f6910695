// What the canal's director does with events that come more often than its story needs them.
#include "cameras/FadeSettings.h"
#include "engine/assets/Scenes.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "world/Train.h"

namespace sorvane {
namespace {

class CanalTest : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I5));
    // Long enough for the train that brings Dize to have come and gone.
    Step(60 * kFramesPerSecond);
  }
};

TEST_F(CanalTest, TheRightBoatIdScoresOnce) {
  for (const char* event : {"correct-boat-id", "correct-boat-id", "wrong-boat-id", "correct-boat-id"}) {
    DispatchSceneEvent(event);
    Step(3);
  }
  EXPECT_TRUE(GameState::Current()->bSentCorrectBoatID);
  EXPECT_EQ(GameState::Current()->investigationScore, 1);
}

// Otherwise Quinn, who helps whoever lacks the right id, would give a second point for the same boat.
TEST_F(CanalTest, AWrongIdAfterTheRightOneTakesThePointBack) {
  for (const char* event : {"correct-boat-id", "wrong-boat-id", "wrong-boat-id"}) {
    DispatchSceneEvent(event);
    Step(3);
  }
  EXPECT_EQ(GameState::Current()->investigationScore, 0);
}

TEST_F(CanalTest, ATrainThatIsOnItsWayIsNotCalledAgain) {
  SceneDirectorBase::SetBool("bFinishedInvestigation", true);
  DispatchSceneEvent("train-enters");
  Step(3 * kFramesPerSecond);
  const auto train = Find<Train>();
  ASSERT_TRUE(train);
  const float onItsWay = train->Position().x;

  DispatchSceneEvent("train-enters");
  Step(1);
  EXPECT_LT(train->Position().x, onItsWay);
}

}  // namespace
}  // namespace sorvane
