
/*
 * Plays the game with saves that fail or are replaced on the disk, and checks what the player is
 * told. Scene changes trigger the autosave, BlockWritesTo makes it fail, and the pop-up and the
 * pause menu are then read as texts on the screen. The tests rely on the difference between the
 * scene being played and the scene last written: they save in I1, move on to I2, and look at which
 * of the two the game names.
 */
#include "cameras/FadeSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/InputScopes.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "persistence/XmlSavegame.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"
#include "ui/Labels.h"

namespace sorvane {
namespace {

class AutosaveTest : public DetectiveStreetTest {
 protected:
  /// What the dialogs of the pause menu say of leaving the scene now, after its label of the last save.
  std::vector<std::string> PauseMenuTexts() {
    std::vector<std::string> texts;
    // Escape opens the menu, closes each dialog without leaving the scene, and at the end closes
    // the menu, so play goes on as before and the function can be called again.
    host.Press(Key::Escape);
    texts.push_back(TextOf("Last saved"));
    for (const char* entry : {"To main menu", "Quit"}) {
      Choose(entry);
      texts.push_back(
          TextOf(fmt::format("{} Dialog/Question/Text", entry == std::string("Quit") ? "Quit" : "Main Menu")));
      // The label is already in the list, so the pictures of the two dialogs are numbered 1 and 2.
      Look(fmt::format("leave-{}", texts.size() - 1));
      host.Press(Key::Escape);
    }
    host.Press(Key::Escape);
    return texts;
  }
};

TEST_F(AutosaveTest, AnUnwritableDiskRaisesThePopUpAndTheGameGoesOn) {
  const auto file = dataFolder.path / "Sorvane/saveData";
  // Kept to compare afterwards: a failed save must leave the file byte for byte as it was.
  const std::string before = ReadWholeFile(file);
  BlockWritesTo(file);
  GameState::Current()->bGotCox = true;
  const ISavegame& savegame = *SavegameManager::Instance()->CurrentSavegame();
  // A scene other than the one switched to below, so that a failed save which still recorded its
  // scene would show in the metadata.
  savegame.metadata->lastStoryScene = StorySceneId::I1;
  const std::string metadata = savegame.SerializeMetadata();
  // The five seconds leave time for the change of scene, the failing autosave and its pop-up.
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I2, FadeSettings::FadeWithoutAudio, true);
  StepSeconds(5);
  Look("save-error");
  EXPECT_TRUE(FindObject("Screen Blocker"));
  EXPECT_EQ(ReadWholeFile(file), before);
  EXPECT_THAT(log.TakeProblems(), testing::Contains("Could not write the current savegame."));
  EXPECT_EQ(savegame.SerializeMetadata(), metadata) << "neither the time nor the scene of a save that did not happen";

  // Enter dismisses the pop-up. Input has to return to the player, and the flag set before the
  // failed save must still be there.
  host.Press(Key::Enter);
  EXPECT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
  EXPECT_FALSE(FindObject("Screen Blocker"));
  EXPECT_TRUE(GameState::Current()->bGotCox);
}

TEST_F(AutosaveTest, AnOlderCopyPutBackWhileTheStoryPlaysIsToldByThePauseMenuAndItsDialogs) {
  const auto file = dataFolder.path / "Sorvane/saveData";
  GameMetadata::Current()->lastStoryScene = StorySceneId::I1;
  ASSERT_TRUE(SavegameManager::Instance()->WriteEverything());
  // A copy of that save, dated three minutes back, as one that a keeper of backups took then.
  GeneralData copy = ConvertFromBinary<GeneralData>(ReadWholeFile(file)).value();
  // Each part lies in the container as bytes under a key that starts with its slot. The metadata
  // of slot 0 is unpacked, dated back and packed again, while all other entries stay as they were
  // saved.
  const auto metadata = std::ranges::find(copy.allDataBytes, "0_metadata.xml", &DataBytes::key);
  GameMetadata older = DeserializeMetadataPart(*metadata->data);
  older.modified.game.local -= std::chrono::minutes(3);
  metadata->data = SerializeSavegamePart(older, FilenameMetadata);
  // The save as this scene began.
  GameMetadata::Current()->lastStoryScene = StorySceneId::I2;
  // The copy had to be read before this, as this save replaces the container it was read from.
  // From here on the disk holds I2, the scene being played, so leaving now would resume here.
  ASSERT_TRUE(SavegameManager::Instance()->WriteEverything());
  const std::string resumesHere = Localized("ui.pause.progress-warning");
  EXPECT_THAT(PauseMenuTexts(), testing::ElementsAre(testing::StartsWith("Saved"), resumesHere, resumesHere));

  // Goes past the SavegameManager, as a change from outside does. The pause menu has to notice it
  // when it is next opened: the label now says three minutes, and both dialogs name I1.
  WriteFileAtomically(file, ConvertToBinary(copy));
  const std::string resumesThere =
      Format(Localized("ui.pause.progress-warning-older-copy"), Localized("scenes.I1.name"));
  EXPECT_THAT(PauseMenuTexts(),
              testing::ElementsAre(Format(Localized("ui.pause.last-saved-minutes"), 3), resumesThere, resumesThere));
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
  // Taken before the failure to show that the same two dialogs speak of the current scene while
  // the disk is up to date.
  EXPECT_THAT(warnings(), testing::Each(resumesHere));

  GameMetadata::Current()->lastStoryScene = StorySceneId::I1;
  ASSERT_TRUE(SavegameManager::Instance()->WriteEverything());
  // Blocked only after I1 was written, so the disk keeps I1 while the autosave of I2 fails.
  // Leaving would therefore take the player back to I1, which is what the warnings must name.
  BlockWritesTo(dataFolder.path / "Sorvane/saveData");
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
