
#include "cameras/FadeSettings.h"
#include "engine/core/Files.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/InputScopes.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"
#include "ui/Labels.h"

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

TEST_F(AutosaveTest, AfterASaveThatFailedThePauseMenuNamesTheSceneWherePlayGoesOn) {
  // What the dialogs of the pause menu say of leaving the scene now.
  const auto warnings = [this] {
    std::vector<std::string> texts;
    host.Press(Key::Escape);
    for (const char* entry : {"To main menu", "Quit"}) {
      Choose(entry);
      texts.push_back(
          TextOf(fmt::format("{} Dialog/Question/Text", entry == std::string("Quit") ? "Quit" : "Main Menu")));
      Look(fmt::format("leave-{}", texts.size()));
      host.Press(Key::Escape);
    }
    host.Press(Key::Escape);
    return texts;
  };
  const std::string resumesHere = Localized("ui.pause.progress-warning");
  EXPECT_THAT(warnings(), testing::Each(resumesHere));

  BlockWritesTo(dataFolder.path / "Sorvane/saveData");
  GameMetadata::Current()->lastStoryScene = StorySceneId::I1;
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I2, FadeSettings::FadeWithoutAudio, true);
  StepSeconds(5);
  host.Press(Key::Enter);
  EXPECT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
  EXPECT_THAT(warnings(), testing::Each(testing::AllOf(testing::HasSubstr(Localized("scenes.I1.name")),
                                                       testing::Not(resumesHere))));
  log.TakeProblems();
}

}  // namespace

}  // namespace sorvane
