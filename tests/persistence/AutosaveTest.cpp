
#include "cameras/FadeSettings.h"
#include "engine/core/Files.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/InputScopes.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"

namespace sorvane {
namespace {

using AutosaveTest = DetectiveStreetTest;

TEST_F(AutosaveTest, AnUnwritableDiskRaisesThePopUpAndTheGameGoesOn) {
  const auto file = dataFolder.path / "Sorvane/saveData";
  const std::string before = ReadWholeFile(file);
  BlockWritesTo(file);
  GameState::Current()->bGotCox = true;
  const ISavegame& savegame = *SavegameManager::Instance()->CurrentSavegame();
  savegame.metadata->lastStoryScene = StorySceneId::I1;
  const std::string metadata = savegame.SerializeMetadata();
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I2, FadeSettings::FadeWithoutAudio, true);
  StepSeconds(5);
  Look("save-error");
  EXPECT_TRUE(FindObject("Screen Blocker"));
  EXPECT_EQ(ReadWholeFile(file), before);
  EXPECT_THAT(log.TakeProblems(), testing::Contains("Could not write the current savegame."));
  EXPECT_EQ(savegame.SerializeMetadata(), metadata) << "neither the time nor the scene of a save that did not happen";

  host.Press(Key::Enter);
  EXPECT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
  EXPECT_FALSE(FindObject("Screen Blocker"));
  EXPECT_TRUE(GameState::Current()->bGotCox);
}

}  // namespace

}  // namespace sorvane
