/*
 * Checks the SavegameManager and what lies around it: events, errors, conversion of older
 * versions, knowledge of the disk, and the rules of the stored game data. Tests create a savegame
 * in a slot, change either the current objects or the raw XML of the slot, and load it again to
 * see what was kept. Errors are collected by the fixture and thrown only when a testing variable
 * asks for it. Loading replaces the current state, so changes that were not written are gone
 * afterwards, and several tests use this as their proof.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Xml.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/PrintSavegameErrorsToLog.h"
#include "persistence/SavegameConverter.h"
#include "persistence/SavegameTest.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ErrorCode = SavegameManagerException::ErrorCode;
using SavegameManagerTest = SavegameTest;

TEST_F(SavegameManagerTest, CreatesWritesAndDeletesWithItsEvents) {
  std::vector<std::string> events;
  // All three handlers write to one list, so it also shows the order: the change of savegame is
  // announced after the write is done.
  SavegameManager::OnWriteStarted.Subscribe(&log, [&](auto action, int) { events.push_back(EnumName(action)); });
  SavegameManager::OnWriteCompleted.Subscribe(&log, [&](auto, int) { events.emplace_back("done"); });
  SavegameManager::OnCurrentSavegameChanged.Subscribe(
      &log, [&](ISavegame&, int slot, bool created) { events.push_back(fmt::format("slot {} {}", slot, created)); });
  EXPECT_FALSE(GameState::Current());

  int last = 0;
  ASSERT_TRUE(Create(1));
  EXPECT_THAT(events, ElementsAre("CreateSavegame", "done", "slot 1 true"));
  manager->LoadLastSavedSlotIndex(last);
  // Creating a savegame does not yet make its slot the last saved one; only the write below does.
  EXPECT_EQ(last, -1);

  GameState::Current()->SetBool("bGotCox", true);
  manager->CurrentSavegame()->settings->locale.id = "he_IL";
  // Lets time pass, so that the date of the settings can differ from that of the creation.
  Step(60);
  ASSERT_TRUE(manager->WriteSettings());
  manager->LoadLastSavedSlotIndex(last);
  EXPECT_EQ(last, 1);
  const GameMetadata metadata = manager->LoadSavegameMetadata(1).value();
  EXPECT_EQ(metadata.locale->id, "he_IL");
  // Writing the settings moves their own date only. The date of the game stays that of the
  // creation, as the story was not saved.
  EXPECT_EQ(metadata.modified.game, metadata.created);
  EXPECT_NE(metadata.modified.settings, metadata.created);
  ASSERT_TRUE(manager->LoadSavegame(1));
  EXPECT_FALSE(GameState::Current()->GetBool("bGotCox")) << "writing the settings leaves the story alone";

  ASSERT_TRUE(manager->DeleteSavegame(1));
  container->LoadDataFromFile();
  // Without its version a slot counts as empty, although its raw game state can still be read
  // after the deletion.
  EXPECT_FALSE(VersionOf(1));
  EXPECT_TRUE(manager->LoadRawGameState(1));
}

TEST_F(SavegameManagerTest, WrapsFailuresWithTheirActionAndSlot) {
  Spawn<PrintSavegameErrorsToLog>();
  EXPECT_FALSE(manager->WriteEverything());
  EXPECT_FALSE(manager->LoadSavegame(2));
  ASSERT_TRUE(Create(0));
  // The element is never closed, so the part cannot be parsed, and the error names it: cell.xml.
  // The version written next is one that the game does not know.
  manager->SaveRawCellState(0, "<cell>");
  EXPECT_FALSE(manager->LoadSavegame(0));
  container->WriteSlotData(std::string("Sorvane_99"), "0_version.txt");
  EXPECT_FALSE(VersionOf(0));

  std::vector<std::string> seen;
  for (const auto& error : errors) {
    seen.push_back(fmt::format("{} {} {} {}", error.action, error.slotIndex, error.code, error.detail));
  }
  // With no savegame loaded the slot is given as -1. Creating slot 0 succeeded and adds no entry.
  EXPECT_THAT(seen, ElementsAre("WriteSavegame -1 UnknownError ", "LoadSavegame 2 UnknownError ",
                                "LoadSavegame 0 DataCorrupt cell.xml", "DetectSavegame 0 UnknownError "));
  EXPECT_THAT(log.infos, testing::Contains(HasSubstr("Code: DataCorrupt\nDetail: cell.xml\nCause: ")));

  TestingVariables::Instance()->Settings.bThrowSavegameExceptions = true;
  EXPECT_THROW(manager->LoadSavegame(2), SavegameManagerException);
}

TEST_F(SavegameManagerTest, ConvertsByTheShortestChainAndOnlyIfEveryStepSucceeds) {
  using enum SavegameVersion;
  ASSERT_TRUE(Create(0));
  // A new savegame has the current version, so an older one is written over it to give the
  // converter something to do. The manager's own conversion finds no way from there.
  manager->SaveRawVersion(0, Sorvane_02);
  EXPECT_EQ(manager->ConvertSavegame(0, Sorvane_02), SavegameConversionResult::Incompatible);

  const ConversionMethod refuse = [](SavegameConversionHelper&) { return false; };
  // Counts the steps in the savegame itself by raising the heart rate by one each time.
  const ConversionMethod count = [](SavegameConversionHelper& savegame) {
    pugi::xml_text rate = savegame.gameCell.child("cell").child("heartRate").text();
    return rate.set(rate.as_int() + 1);
  };
  EXPECT_FALSE(SavegameConverter({{Sorvane_02, Sorvane_03, count}, {Sorvane_03, Sorvane_04, refuse}})
                   .TryConvert(*manager, 0, Sorvane_02, Sorvane_04));
  // The first step succeeded and the second did not, so neither the version nor the raised heart
  // rate may be stored.
  EXPECT_EQ(VersionOf(0), Sorvane_02);
  // Two ways lead from 02 to 04: directly over 03, or by the detour over 01, whose steps refuse.
  // Success shows that the shorter one was taken.
  EXPECT_TRUE(SavegameConverter({{Sorvane_02, Sorvane_03, count},
                                 {Sorvane_03, Sorvane_04, count},
                                 {Sorvane_02, Sorvane_01, refuse},
                                 {Sorvane_01, Sorvane_03, refuse}})
                  .TryConvert(*manager, 0, Sorvane_02, Sorvane_04));
  EXPECT_EQ(VersionOf(0), Sorvane_04);
  ASSERT_TRUE(manager->LoadSavegame(0));
  // The new savegame starts at 0 and two steps make 2. A 3 would mean that the failed attempt had
  // left its change behind.
  EXPECT_EQ(GameCell::Current()->heartRate, 2);
}

TEST_F(SavegameManagerTest, AnUpdateOfAnOlderSavegameThatCouldNotBeWrittenLeavesTheSlotAsTheGameKnowsIt) {
  using enum SavegameVersion;
  ASSERT_TRUE(Create(0));
  manager->SaveRawVersion(0, Sorvane_02);
  // As a step would that gives the older savegames the mark that tells one story from another.
  const ConversionMethod mark = [](SavegameConversionHelper& savegame) {
    return savegame.gameMetadata.child("metadata").child("story").text().set("marked");
  };
  BlockWritesTo(file);
  // The conversion runs inside the commit, so its result is final only once the file is written.
  // Here that write fails and the commit throws.
  EXPECT_THROW(container->Commit([&] {
    SavegameConverter({{Sorvane_02, Sorvane_04, mark}}).TryConvert(*manager, 0, Sorvane_02, Sorvane_04);
  }),
               std::system_error);
  std::filesystem::remove(TemporaryPathFor(file));
  log.TakeProblems();
  // The disk still holds the story without the mark, so what the game remembers of the slot has to
  // be without it too.
  EXPECT_NO_THROW(DiskKnowledge::Current().RequireNoOtherStory(0, container->Container()))
      << "the game takes its own story in slot 1 for another game's: it recorded the update that the disk lacks";
}

TEST_F(SavegameManagerTest, AskingWhetherTheStoryIsStoredOpensTheFileOnlyWhenItHasChanged) {
  // As the game reads the savegames at start.
  container->LoadDataFromFile();
  ASSERT_TRUE(Create(0));
  // The same bytes under a new name, renamed over it: another file, as a copy put back is.
  WriteFileAtomically(file, ReadWholeFile(file));
  // Without blocking, the read below ends the loop once no event is left, instead of waiting for
  // another.
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
  int opened = 0;
  for (int each = 0; each < 20; ++each) {
    EXPECT_TRUE(manager->IsCurrentSavegameStored());
    // Read after each, as the system merges an event with an unread one like it.
    std::array<char, 4096> events{};
    for (ssize_t length; (length = read(watch, events.data(), events.size())) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
        opened += (event->mask & IN_OPEN) != 0;
        // Events vary in length, as a name of event->len bytes may follow the fixed part, so the
        // next one starts after both.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }
  close(watch);
  // The first question may open the file, since it is a new one under the old name. The other 19
  // have to be answered without reading an unchanged file again.
  EXPECT_LE(opened, 1) << "opened at each of 20 questions";
}

TEST_F(SavegameManagerTest, SeedsTheCommunicatorWhenTheFirstActBegins) {
  ASSERT_TRUE(Create(0));
  GameCell& cell = *GameCell::Current();
  // Sets the list and the single reference in one go, as the change of act below treats them
  // differently.
  cell.currentObjectives = {cell.strRefCurrentObjective = "objective.run"};
  cell.Clues.SetLocationVisited("yard", true);
  // Calls the handler without loading a scene. The step within the prologue must leave the cell
  // alone, so the heart rate is still 0.
  SceneHandler::OnStorySceneLoading(StorySceneId::I0_1, StorySceneId::I0_2);
  EXPECT_EQ(cell.heartRate, 0);

  SceneHandler::OnStorySceneLoading(StorySceneId::I0_2, StorySceneId::I1);
  // Entering I1 sets up the cell anew: the visited yard is forgotten, and mails and terms get
  // their first entries. The list of objectives is kept, while the single reference is emptied.
  EXPECT_EQ(cell.heartRate, 80);
  EXPECT_FALSE(cell.Clues.IsLocationVisited("yard"));
  EXPECT_EQ(cell.Emails.GetEmailState("meeting-tomorrow"), ArticleState::Read);
  EXPECT_THAT(cell.Glossary.GetAllUnlockedTermIdsForCategory("people"), ElementsAre("catherine", "laura"));
  EXPECT_THAT(cell.currentObjectives, ElementsAre("objective.run"));
  EXPECT_EQ(cell.strRefCurrentObjective, "");
}

TEST_F(SavegameManagerTest, LoadingKeepsTheStoredLayoutAndDropsWhatTheContentLacks) {
  ASSERT_TRUE(Create(0));
  // Each list has an entry "gone" that the content does not know, most of them beside one that it
  // does, so dropping the one must not cost the other.
  manager->SaveRawCellState(0, R"(<cell><currentObjectives><string>objective.run</string></currentObjectives>
    <Cases><list><case id="gone" state="Ongoing"/><case id="theft" state="Waiting" unread="true">
      <option><option id="where">attic</option><option id="who">butler</option></option></case></list></Cases>
    <Clues><locations><location id="yard" visited="true">
      <clues><clue id="gone" found="true"/><clue id="boot" found="true"/></clues></location></locations></Clues>
    <Emails><list><article id="gone" state="Unread"/></list></Emails>
    <News><list><article id="gone" state="Unread"/><article id="strike" state="Unread"/></list></News>
    <DialogLogs><logs><dialog id="5" dialog="I_4_Bartender_interrogation">
      <lineIds><line id="1" speakerColor="#ff0000"/></lineIds></dialog></logs></DialogLogs>
    <Glossary><categories><category id="people">
      <terms><term id="cook" unlocked="true"/><term id="gone" unlocked="true"/></terms></category></categories></Glossary>
    </cell>)");
  ASSERT_TRUE(manager->LoadSavegame(0));
  // Written out and read once more, so the checks cover what the next save would contain and not
  // just the objects in memory.
  GameCell cell = DeserializeFromXml<GameCell>(manager->CurrentSavegame()->SerializeGameCell());

  EXPECT_THAT(SerializeToXml(cell), testing::Not(HasSubstr("gone")));
  EXPECT_THAT(cell.currentObjectives, ElementsAre("objective.run"));
  EXPECT_EQ(cell.Cases.GetNumberOfUnreadCases(), 1);
  // The stored "butler" gives way to "nobody", whereas for "where" the caller's own fallback comes
  // back.
  EXPECT_EQ(cell.Cases.GetCurrentAttributeId("theft", "who", "unset"), "nobody");
  EXPECT_EQ(cell.Cases.GetCurrentAttributeId("theft", "where", "unset"), "unset");
  EXPECT_TRUE(cell.Clues.IsClueFound("yard", "boot"));
  EXPECT_EQ(cell.News.GetNumberOfUnreadNews(), 1);
  EXPECT_TRUE(cell.Glossary.IsTermUnlocked("people", "cook"));
  EXPECT_EQ(cell.DialogLogs.GetAllLinesForDialog(5)[0].speakerColor, "#ff0000");
  // New ids continue after the highest stored one, here 5, so an old log is not overwritten.
  EXPECT_EQ(cell.DialogLogs.NewLogId(), 6);
}

TEST_F(SavegameManagerTest, ACaseWithoutAnEntryFollowsTheContentsRules) {
  GcCases cases;
  // Marking a case without an entry does nothing; it does not create one.
  cases.SetCaseUnread("theft", true);
  EXPECT_FALSE(cases.IsCaseUnread("theft"));
  EXPECT_EQ(cases.GetCaseState("theft", StorySceneId::I4), CaseState::Hidden);
  EXPECT_EQ(cases.GetCaseState("theft", StorySceneId::I6_1), CaseState::Ongoing);
  EXPECT_EQ(cases.GetCaseState("theft", StorySceneId::II2), CaseState::Closed);
  // From here on the case has an entry, and a stored state takes precedence over the one that
  // follows from the scene: II2 gave Closed before.
  cases.SetCaseState("theft", CaseState::Waiting);
  EXPECT_EQ(cases.GetCaseState("theft", StorySceneId::II2), CaseState::Waiting);
}

TEST_F(SavegameManagerTest, FlagsByNameAndProgress) {
  EXPECT_TRUE(GameState::HasBool("iGoodOrBadCop"));
  EXPECT_FALSE(GameState::HasBool("bgotcox"));
  // HasBool knows this name, yet reading it as a flag throws, so a true from HasBool does not
  // promise that GetBool works. Names must also match in case.
  EXPECT_THROW(GameState().GetBool("iGoodOrBadCop"), std::invalid_argument);

  const auto progress = [](StorySceneId scene) {
    return GameMetadata{.lastStoryScene = scene}.CalculateGameProgress();
  };
  // Progress is a fraction of 39 steps: I0_2 is the first, the epilogue completes them, and the
  // main menu counts as none.
  EXPECT_FLOAT_EQ(progress(StorySceneId::I0_2), 1.f / 39);
  EXPECT_EQ(progress(StorySceneId::Epilog), 1);
  EXPECT_EQ(progress(StorySceneId::MainMenu), 0);
  EXPECT_EQ(log.TakeProblems().size(), 1);
}

}  // namespace

}  // namespace sorvane
