/*
 * Checks the container file that holds all slots, from its binary format up to its behaviour when
 * the disk or the process fails. The format tests convert GeneralData to bytes and back and
 * compare with sample files. The others put a file on the disk, let the container load it, and
 * work on the slots through the manager. After a failure they compare the file, the slots in
 * memory and the reported errors, as all three have to agree that nothing was saved.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "persistence/SavegameTest.h"
#include "support/BlockedFile.h"
#include "support/FullDisk.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ErrorCode = SavegameManagerException::ErrorCode;
using ContainerTest = SavegameTest;

TEST(NrbfTest, WritesTheSameBytesAsAnIndependentSerializer) {
  EXPECT_EQ(ConvertToBinary(GeneralData{}), Sample("empty.bin"));
  EXPECT_EQ(ConvertFromBinary<GeneralData>(Sample("empty.bin")), GeneralData{});

  const auto read = ConvertFromBinary<GeneralData>(Sample("two-slots.bin"));
  ASSERT_TRUE(read);
  EXPECT_EQ(ConvertToBinary(*read), Sample("two-slots.bin"));
  // The data of an entry is itself a complete serialized value, whether a string, a number or a
  // list, so the same converter is used at both levels.
  EXPECT_EQ(read->allDataBytes.front().data, ConvertToBinary(std::string("Sorvane_04")));
  EXPECT_EQ(read->allDataBytes.back().data, ConvertToBinary(2));
  EXPECT_EQ(read->commonData.at(0).data, ConvertToBinary(std::vector{0, 5}));
}

TEST(NrbfTest, ReadsBackListsOfAnyLength) {
  for (const int count : {1, 3, 4, 5, 600}) {
    // The entries have a key but no data, so a missing value must come back as missing and not as
    // empty bytes.
    const GeneralData data{.commonData = std::vector<DataBytes>(count, {std::string(200, 'k'), std::nullopt})};
    EXPECT_EQ(ConvertFromBinary<GeneralData>(ConvertToBinary(data)), data) << count;
  }
}

TEST(NrbfTest, RefusesWhatIsCutShortOrForeignOrEndless) {
  const std::string whole = Sample("two-slots.bin");
  // Every proper prefix is tried, the empty one included, so no place to stop reading may pass for
  // the end.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    ASSERT_FALSE(ConvertFromBinary<GeneralData>(whole.substr(0, length))) << length;
  }
  // Changes the first match in a fresh copy. Each replacement is as long as what it replaces, so
  // nothing behind it moves and only the changed bytes can be the reason for the refusal. A
  // pattern that is not found makes replace throw.
  const auto patched = [&](std::string_view from, std::string_view to) {
    return std::string(whole).replace(whole.find(from), from.size(), to);
  };
  using namespace std::literals;
  EXPECT_FALSE(ConvertFromBinary<GeneralData>(patched("GeneralData", "Interpreter")));
  // The new length is 2,147,483,647, far more than the file could hold, and has to be refused
  // before anything is built from it.
  EXPECT_FALSE(ConvertFromBinary<GeneralData>(patched("\x10\0\0\0\x04"sv, "\xff\xff\xff\x7f\x04"sv))) << "array length";
  EXPECT_FALSE(ConvertFromBinary<GeneralData>(patched("\x09\x07\0\0\0"sv, "\x09\x01\0\0\0"sv)))
      << "entry that is the root";
  EXPECT_FALSE(ConvertFromBinary<int>(whole));

  // An entry whose key is an entry whose key is an entry...
  std::string nested = whole.substr(0, whole.find("\x06\x13\0\0\0"sv));
  // Makes 199,000 levels, each with an id of its own spread over three bytes. A reader that calls
  // itself for each level without a limit would run out of stack here instead of returning a
  // failure.
  for (int id = 1000; id < 200'000; ++id) {
    nested += {'\x01', static_cast<char>(id), static_cast<char>(id >> 8), static_cast<char>(id >> 16), 0, 7, 0, 0, 0};
  }
  EXPECT_FALSE(ConvertFromBinary<GeneralData>(nested));
}

TEST_F(ContainerTest, LoadsTheSampleSlots) {
  PutOnDisk(Sample("two-slots.bin"));
  int last = 0;
  EXPECT_TRUE(manager->LoadLastSavedSlotIndex(last));
  EXPECT_EQ(last, 2);
  // The sample has savegames in slots 0 and 2. The gap between them must read as an empty slot,
  // not as an error.
  EXPECT_FALSE(VersionOf(1));
  EXPECT_EQ(container->LoadCommonData<std::vector<int>>("AchievementStat"), (std::vector{0, 5}));

  ASSERT_TRUE(manager->LoadSavegame(0));
  // Compares the whole state, so a field that wrongly differs from its default fails the test as
  // well.
  EXPECT_EQ(*GameState::Current(), GameState{.escapedInProlog = true});
  ASSERT_TRUE(manager->LoadSavegame(2));
  EXPECT_EQ(*GameState::Current(), (GameState{.bVisitedLaura = true, .relationWithCat = 2}));
  EXPECT_EQ(GameMetadata::Current()->lastStoryScene, StorySceneId::I3);
  EXPECT_EQ(GameMetadata::Current()->created.ToXmlText(), "2026-03-01T20:15:30.25+01:00");
  EXPECT_EQ(GameCell::Current()->heartRate, 80);
  EXPECT_EQ(*manager->CurrentSavegame()->settings, GameSettings{});
}

TEST_F(ContainerTest, SetsAnUnreadableFileAsideInsteadOfOverwritingIt) {
  std::vector<bool> answers;
  ConsoleSupport::OnDataLoaded.Subscribe(&log, [&](bool hadContent) { answers.push_back(hadContent); });
  container->LoadDataFromFile();
  EXPECT_THAT(log.TakeProblems(), testing::IsEmpty()) << "no file is what a first start finds";
  EXPECT_THAT(log.infos, testing::Contains(HasSubstr("No such file")));
  PutOnDisk("");
  EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr("kept as saveData.unreadable-1")))
      << "every write puts a whole container, so an empty file is a damaged one";
  for (const std::string number : {"2", "3"}) {
    PutOnDisk("garbage " + number);
    EXPECT_FALSE(VersionOf(0));
    EXPECT_TRUE(Create(0));
    // The damaged file has been moved away by now, so this writes a new container in its place.
    // Each round therefore logs one problem, and the next number is free again.
    EXPECT_TRUE(manager->WriteEverything());
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("kept as saveData.unreadable-" + number)));
  }
  EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-1"), "");
  EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-2"), "garbage 2");
  EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-3"), "garbage 3");
  // The answers are for no file, the empty file and the two with garbage. They tell whether the
  // file held anything, not whether it could be read.
  EXPECT_THAT(answers, ElementsAre(false, false, true, true));
}

TEST_F(ContainerTest, SetsAsideWhatItCannotReadWholeInsteadOfTryingTo) {
  namespace fs = std::filesystem;
  // 5 GiB. The wide type is needed because 5 << 30 does not fit into a 32-bit int.
  constexpr std::uintmax_t kHuge = std::uintmax_t{5} << 30;
  const std::pair<const char*, std::function<void()>> oddities[] = {
      // Sparse: it takes no room on the disk.
      {"a huge file that begins as a container",
       [&] {
         WriteFileAtomically(file, Sample("two-slots.bin"));
         fs::resize_file(file, kHuge);
       }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a pipe that nobody writes to", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"an empty file", [&] { WriteFileAtomically(file, ""); }},
      {"a link that leads to itself", [&] { fs::create_symlink("saveData", file); }},
  };
  fs::create_directories(file.parent_path());
  // Each of these would stall or break a plain read: the device never ends, and opening a pipe for
  // reading waits for a writer. The container has to move the thing itself aside under the next
  // number and go on with a new file.
  for (int number = 1; const auto& [oddity, make] : oddities) {
    fs::remove(file);
    make();
    container->LoadDataFromFile();
    const std::string keptAs = fmt::format("saveData.unreadable-{}", number++);
    EXPECT_EQ(container->TakeNameOfUnreadableFile(), keptAs) << oddity;
    EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr("kept as " + keptAs))) << oddity;
    EXPECT_TRUE(Create(0)) << oddity;
    // Asks about the path itself without following a link, so a link left in place with a new file
    // behind it would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << oddity;
  }
  const fs::path folder = file.parent_path();
  // Each oddity keeps its kind, its size or its target under the new name, which shows that it was
  // renamed and not copied.
  EXPECT_EQ(fs::file_size(folder / "saveData.unreadable-1"), kHuge);
  EXPECT_EQ(fs::read_symlink(folder / "saveData.unreadable-2"), "/dev/zero");
  EXPECT_EQ(fs::symlink_status(folder / "saveData.unreadable-3").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::file_size(folder / "saveData.unreadable-4"), 0);
  EXPECT_EQ(fs::read_symlink(folder / "saveData.unreadable-5"), "saveData");
}

TEST_F(ContainerTest, WritesThroughAContainerThatIsALink) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = dataFolder.path / "elsewhere/saveData";
  fs::create_directories(file.parent_path());
  // The relative target counts from the folder of the link, not from the working directory, so
  // both lead to the same file.
  for (const fs::path& target : {elsewhere, fs::path("../elsewhere/saveData")}) {
    fs::remove(file);
    WriteFileAtomically(elsewhere, Sample("two-slots.bin"));
    fs::create_symlink(target, file);
    container->LoadDataFromFile();
    ASSERT_TRUE(Create(1)) << target;
    // Renaming a finished file over the link would replace the link with a plain file. The write
    // has to find the target first and replace that.
    EXPECT_TRUE(fs::is_symlink(file)) << target;
    const auto written = ConvertFromBinary<GeneralData>(ReadWholeFile(elsewhere));
    ASSERT_TRUE(written) << target;
    EXPECT_TRUE(std::ranges::count(written->allDataBytes, "1_version.txt", &DataBytes::key)) << target;
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "nothing beside the link";
  }
}

TEST_F(ContainerTest, AFullDiskIsAnErrorAndLeavesTheOldSaveWhole) {
  PutOnDisk(Sample("two-slots.bin"));
  ASSERT_TRUE(manager->LoadSavegame(0));
  GameState::Current()->bGotCox = true;
  // The comma keeps the temporary FullDisk alive until the whole expression ends, so the disk is
  // full during this one write only. The inner parentheses keep the macro from taking the comma as
  // its own.
  EXPECT_FALSE((FullDisk(), manager->WriteEverything()));

  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].code, ErrorCode::OutOfSpace);
  EXPECT_EQ(errors[0].action, SavegameAction::WriteSavegame);
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("exception is WriteToFile")));
  // The old bytes are whole because the new ones go to a temporary file first, and that file must
  // not stay behind either.
  EXPECT_EQ(ReadWholeFile(file), Sample("two-slots.bin"));
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(file)));

  EXPECT_TRUE(manager->WriteEverything()) << "once there is room again";
  // Loads from the disk again, so that the flag is not merely found in what memory still holds.
  container->LoadDataFromFile();
  ASSERT_TRUE(manager->LoadSavegame(0));
  EXPECT_TRUE(GameState::Current()->bGotCox);
}

TEST_F(ContainerTest, AFailedWriteLeavesTheSavegameAsItWas) {
  PutOnDisk(Sample("two-slots.bin"));
  ASSERT_TRUE(manager->LoadSavegame(2));
  manager->CurrentSavegame()->settings->locale.id = "de_DE";
  // Taken after the change of language, so the only thing left to differ is what the failed writes
  // themselves would record.
  const std::string before = manager->CurrentSavegame()->SerializeMetadata();
  EXPECT_FALSE((FullDisk(), manager->WriteEverything()));
  EXPECT_FALSE((FullDisk(), manager->WriteSettings()));
  EXPECT_EQ(manager->CurrentSavegame()->SerializeMetadata(), before) << "no date of a save that did not happen";
  EXPECT_EQ(log.TakeProblems().size(), 2);
}

TEST_F(ContainerTest, AnUnwritableFolderNeitherCreatesNorDeletesASlot) {
  PutOnDisk(Sample("two-slots.bin"));
  // Permissions would not stop a test that runs as root.
  BlockWritesTo(file);
  // Creating fails on the disk but still makes the new savegame current, so the player can go on
  // in slot 1 without a file behind it.
  EXPECT_FALSE(Create(1));
  EXPECT_TRUE(manager->CurrentSavegame()) << "played unsaved";
  EXPECT_EQ(manager->CurrentSlotIndex(), 1);
  EXPECT_FALSE(manager->DeleteSavegame(2));
  EXPECT_FALSE(container->WriteCommonData(7, "seven"));

  // Three calls failed and three problems are logged, but only two of the failures arrive as
  // errors.
  EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Field(&SavegameManagerException::code,
                                                                                      ErrorCode::FolderTakesNoFiles))));
  // The slots in memory have to match the disk: the one that was not created is absent, and the
  // one that was not deleted is still there.
  EXPECT_FALSE(VersionOf(1));
  EXPECT_TRUE(VersionOf(2));
  EXPECT_EQ(ReadWholeFile(file), Sample("two-slots.bin"));
  EXPECT_EQ(log.TakeProblems().size(), 3);

  ASSERT_TRUE(manager->LoadSavegame(0));
  TestingVariables::Instance()->Settings.bThrowSavegameExceptions = true;
  // Marks the old state. The new savegame starts without the flag, so its absence after the
  // exception shows which of the two is current.
  GameState::Current()->bGotCox = true;
  EXPECT_THROW(Create(1), SavegameManagerException);
  ASSERT_TRUE(GameState::Current());
  EXPECT_FALSE(GameState::Current()->bGotCox) << "the new savegame, not the one that was current before";
  EXPECT_EQ(log.TakeProblems().size(), 1);
}

TEST_F(ContainerTest, AProcessKilledWhileSavingLosesNoSlotAndMixesNoTwoSaves) {
  PutOnDisk(Sample("two-slots.bin"));
  ASSERT_TRUE(Create(1));
  // The fixed seed gives the same series of delays in each run.
  RandomSource random(7);
  for (int kills = 0; kills < 200; ++kills) {
    std::array<int, 2> saving{};
    ASSERT_EQ(pipe(saving.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child alone enters this loop and leaves it by _exit or by being killed, so it never runs
    // the rest of the test. The score and the footsteps belong to different parts of the savegame
    // and are raised together; unequal numbers after loading would mean parts of two saves.
    while (saver == 0) {
      GameCell::Current()->numberOfFootsteps = ++GameState::Current()->investigationScore;
      if (!manager->WriteEverything() || write(saving[1], "!", 1) != 1) _exit(1);
    }
    // From the end of its first save on, the child does nothing but save.
    close(saving[1]);
    char signal = 0;
    const bool hasSaved = read(saving[0], &signal, 1) == 1;
    // A delay of up to 4 ms lets the kill fall at a different point of a save each time.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 4000)));
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that nothing writes to the file while it is loaded,
    // and leaves no zombie behind.
    waitpid(saver, nullptr, 0);
    close(saving[0]);
    ASSERT_TRUE(hasSaved);

    // Empties the memory first, so that what is loaded can only come from the file.
    container->ClearAllSlotData();
    container->LoadDataFromFile();
    // Slot 1 comes last and so stays current. The next child inherits it and goes on counting from
    // the score just loaded.
    for (const int slot : {0, 2, 1}) ASSERT_TRUE(manager->LoadSavegame(slot)) << "after kill " << kills;
    // Each round adds at least one finished save, so after the first, with kills at 0, the score
    // is at least 1. A lower one would mean that a finished save was lost.
    ASSERT_GT(GameState::Current()->investigationScore, kills);
    ASSERT_EQ(GameCell::Current()->numberOfFootsteps, GameState::Current()->investigationScore);
  }
}

}  // namespace

}  // namespace sorvane
