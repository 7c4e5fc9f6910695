// The slot menu when savegames are damaged, and what tells the player about saving.
#include "ui/SavegameMenu.h"

#include "cameras/FadeSettings.h"
#include "engine/core/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game-support/DetectiveStreetTest.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "support/FullDisk.h"
#include "ui/ButtonFeedback.h"
#include "ui/Labels.h"
#include "ui/SaveIndicators.h"
#include "ui/SavegameSlotButton.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// The constructor makes saves at indices 1 and 2 and none at 0. The menu's names count from one,
// so index 1 in a call to the manager is "Slot 2" on screen.
class SavegameMenuTest : public DetectiveStreetTest {
 protected:
  SavegameMenuTest() {
    for (const int slot : {1, 2}) manager->CreateSavegame(slot, {.locale = {"de_DE"}}, {}, {});
  }

  // Damage has to be written before this call, and the five seconds let the switch end before
  // anything is read.
  void OpenSlotMenu() {
    SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::ProfileSelection, FadeSettings::FadeWithoutAudio);
    StepSeconds(5);
  }

  static std::string PopUpText() { return TextOf("Message"); }

  Ref<ISavegameManager> manager = SavegameManager::Instance();
};

TEST_F(SavegameMenuTest, ADamagedSlotSaysWhatIsWrongAndCanBeDeletedByKey) {
  // The version of index 0 is written as text under its own key, because SaveRawVersion takes a
  // SavegameVersion and could not be handed arbitrary text.
  ConsoleSupport::Instance()->WriteSlotData(std::string("Sorvane_99"), "0_version.txt");
  manager->SaveRawVersion(1, SavegameVersion::Sorvane_03);
  manager->SaveRawMetadata(2, "<metadata");
  OpenSlotMenu();
  EXPECT_TRUE(FindObject("Screen Blocker")) << "a slot that cannot be detected raises the pop-up";
  host.Press(Key::Enter);
  Look("damaged-slots");
  EXPECT_EQ(TextOf("Slot 1/Choose/Label"), "Unreadable slot");
  EXPECT_EQ(TextOf("Slot 2/Choose/Label"), "From another version");
  EXPECT_EQ(TextOf("Slot 3/Choose/Label"), "Damaged savegame");

  // A deletion is confirmed by Left and Enter after the Delete button. The slot whose version
  // cannot be detected goes the same way as the others, and each must end up offering a new game.
  for (const std::string slot : {"Slot 1", "Slot 3", "Slot 2"}) {
    Choose(slot + "/Delete");
    Move(MoveDirection::Left);
    host.Press(Key::Enter);
    EXPECT_EQ(TextOf(slot + "/Choose/Label"), "New game");
  }
}

TEST_F(SavegameMenuTest, ADateThatCannotBeReadIsUnknownAndTheSlotPlays) {
  const std::string metadata = manager->LoadRawMetadata(1).value();
  const auto changed = [&](std::string_view element, std::string_view text) {
    // The text between the tag's '>' and the next '<' is swapped. For "<created>abc</created>" the
    // '>' is at 8, so from is 9, the next '<' is at 12 and three characters go. The element has to
    // be present: if it is not, find gives npos, adding one wraps to 0 and the wrong text is
    // replaced.
    const std::size_t from = metadata.find('>', metadata.find(fmt::format("<{}", element))) + 1;
    return std::string(metadata).replace(from, metadata.find('<', from) - from, text);
  };
  manager->SaveRawMetadata(1, changed("created", "the day before yesterday"));
  // No save was made at index 0, so this metadata is what turns the first slot into a damaged one.
  manager->SaveRawMetadata(0, changed("lastStoryScene", "I99"));
  OpenSlotMenu();
  EXPECT_EQ(TextOf("Slot 1/Choose/Label"), "Damaged savegame") << "a scene that cannot be read is no date";
  EXPECT_NE(TextOf("Slot 2/Choose/Label"), "Damaged savegame");
  // The last play is known all the same, and every save keeps it so.
  EXPECT_THAT(Find<SavegameMenu>()->slotButtons.at(1)->descriptionTrigger->literalText,
              testing::AllOf(HasSubstr("Started on a day that cannot be read"), HasSubstr("Last played Jan 1, 2030")));
  EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr("the day before yesterday")));
  Choose("Slot 2/Choose");
  EXPECT_EQ(manager->CurrentSlotIndex(), 1);
  EXPECT_FALSE(FindObject("Screen Blocker"));
  // This street has no main menu to switch to.
  EXPECT_THAT(log.TakeProblems(), testing::Not(testing::Contains(HasSubstr("while loading"))));
}

TEST_F(SavegameMenuTest, ASlotWhoseStoryCannotBeReadIsDamagedBeforeItIsChosenAndADeleteThatFailsSaysWhy) {
  manager->SaveRawGameState(1, "<gamestate");
  manager->SaveRawCellState(2, "<cell");
  OpenSlotMenu();
  Look("slots");
  EXPECT_EQ(TextOf("Slot 2/Choose/Label"), "Damaged savegame") << "its game state cannot be read";
  EXPECT_EQ(TextOf("Slot 3/Choose/Label"), "Damaged savegame") << "its cell cannot be read";
  EXPECT_FALSE(FindObject("Screen Blocker"));

  (FullDisk(), Find<SavegameMenu>()->Btn_DeleteSlot(1));
  // The FullDisk temporary lived to the end of the statement above and no longer, so the delete
  // met the full disk and these checks do not.
  EXPECT_THAT(PopUpText(), HasSubstr(Localized("ui.error.messages.reason-fragment.out-of-space")));
  EXPECT_EQ(SceneHandler::Instance()->CurrentStoryScene(), StorySceneId::ProfileSelection);
  // ElementsAre wants these two problems in this order and no third, where Contains in other tests
  // lets more pass.
  EXPECT_THAT(log.TakeProblems(),
              testing::ElementsAre(HasSubstr("File too large"), HasSubstr("error while deleting the savegame")));
}

TEST_F(SavegameMenuTest, ASlotLeftAtTheCreditsNamesTheSceneThatPlayGoesOnWith) {
  const std::string metadata = manager->LoadRawMetadata(1).value();
  const std::size_t from = metadata.find('>', metadata.find("<lastStoryScene")) + 1;
  manager->SaveRawMetadata(1, std::string(metadata).replace(from, metadata.find('<', from) - from, "Credits"));
  OpenSlotMenu();
  EXPECT_THAT(TextOf("Slot 2/Choose/Label"), testing::StartsWith(Localized("scenes.I0_1.name")));
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(HasSubstr("not contained in list")));
}

TEST_F(SavegameMenuTest, ADamagedFileIsSetAsideAndThePlayerToldOnce) {
  const auto file = dataFolder.path / "Sorvane/saveData";
  const std::string whole = ReadWholeFile(file);
  RandomSource random(3);
  std::string noise(400, ' ');
  for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
  // The cut has to fall inside the file: were whole 300 bytes or shorter, substr would return all
  // of it and nothing would be damaged.
  const std::pair<const char*, std::string> damages[] = {{"noise", noise}, {"cut off", whole.substr(0, 300)}};

  // number goes up where keptAs is built, so the noise is looked for in saveData.unreadable-1 and
  // the cut-off file in saveData.unreadable-2. The comparison with 1 has to stay above that line.
  for (int number = 1; const auto& [damage, bytes] : damages) {
    WriteFileAtomically(file, bytes);
    ConsoleSupport::Instance()->LoadDataFromFile();
    SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::ProfileSelection, FadeSettings::FadeWithoutAudio, true);
    StepSeconds(5);
    if (number == 1) Look("unreadable-file");
    const std::string keptAs = fmt::format("saveData.unreadable-{}", number++);
    EXPECT_THAT(PopUpText(), HasSubstr(keptAs)) << damage;
    EXPECT_EQ(ReadWholeFile(file.parent_path() / keptAs), bytes) << damage;
    host.Press(Key::Enter);
    EXPECT_FALSE(FindObject("Screen Blocker")) << damage;
    EXPECT_EQ(TextOf("Slot 1/Choose/Label"), "New game") << damage;
    EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr(keptAs))) << damage;
  }
  // The menu opens again with no new load in between, so a pop-up here would be the old message
  // told twice.
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::ProfileSelection, FadeSettings::FadeWithoutAudio, true);
  StepSeconds(5);
  EXPECT_FALSE(FindObject("Screen Blocker")) << "the player has been told";
}

TEST_F(SavegameMenuTest, ADataFolderWhereNothingCanBeSavedIsToldBeforeTheFirstChoice) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  WriteFileAtomically(elsewhere.path / "file", "");
  // The folder is made unusable by a plain file in its place, by a link to a path below a plain
  // file, and by a link to a name of 300 characters, longer than the 255 bytes that common file
  // systems allow for one name.
  const std::pair<const char*, std::function<void()>> folders[] = {
      {"a file", [&] { WriteFileAtomically(dataFolder.path, ""); }},
      {"under a file", [&] { fs::create_directory_symlink(elsewhere.path / "file/below", dataFolder.path); }},
      {"too long a name",
       [&] { fs::create_directory_symlink(elsewhere.path / std::string(300, 'n'), dataFolder.path); }},
  };
  for (const auto& [folder, make] : folders) {
    // remove_all deletes a link and not what it points to, so each round starts with nothing at
    // the path.
    fs::remove_all(dataFolder.path);
    make();
    // As a game that starts on it finds it.
    ConsoleSupport::Instance()->ClearAllSlotData();
    ConsoleSupport::Instance()->LoadDataFromFile();
    SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::ProfileSelection, FadeSettings::FadeWithoutAudio, true);
    StepSeconds(5);
    EXPECT_EQ(TextOf("Slot 1/Choose/Label"), "New game") << folder;
    ASSERT_TRUE(FindObject("Screen Blocker")) << "nothing is told when the data folder is " << folder;
    // Both sides are the same pointer in the first round, so comparing the const char* values is
    // enough.
    if (folder == folders[0].first) Look("unusable-data-folder");
    EXPECT_THAT(PopUpText(), testing::AllOf(HasSubstr("Nothing you do will be saved"),
                                            HasSubstr((dataFolder.path / "Sorvane").string())))
        << folder;
    host.Press(Key::Enter);
    EXPECT_FALSE(FindObject("Screen Blocker")) << folder;
    EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr("cannot be kept"))) << folder;
  }
}

TEST_F(SavegameMenuTest, TheExplanationShowsItsSymbolFromTheFifthSecondToTheThirteenth) {
  const auto explanation = Instantiate("Savegame Explanation")->Get<SavegameExplanation>();
  explanation->Show(12, 4);
  // Each step adds to the ones before: the checks fall at 4.8, 5.2, 12.8, 13.3 and 14.3 seconds.
  // They bracket the symbol's edges around 5 and 13, and the overlay, which outlasts the symbol,
  // has to be gone by 14.3.
  const struct {
    float seconds;
    bool symbol, overlay;
  } moments[] = {{4.8f, false, true}, {0.4f, true, true}, {7.6f, true, true}, {0.5f, false, true}, {1, false, false}};
  for (const auto& [seconds, symbol, overlay] : moments) {
    StepSeconds(seconds);
    EXPECT_EQ(explanation->saveSymbol->IsActive(), symbol) << seconds;
    EXPECT_EQ(explanation->canvasGroup->object.IsActive(), overlay) << seconds;
    EXPECT_EQ(explanation->IsBeingShown(), overlay) << seconds;
  }
}

}  // namespace
}  // namespace sorvane
