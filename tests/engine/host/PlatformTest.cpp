/*
 * Checks how preferences survive between runs and which addresses may reach a browser. Set changes
 * only the copy in memory and Save writes it to the data folder, so the tests build a fresh
 * Preferences to see what the file really holds. The callbacks set on Platform::Current() stand in
 * for the rest of the game: they grant or deny the right to write, or note which addresses arrive.
 */
#include "engine/host/Platform.h"

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PlatformTest = WorldTest;

TEST_F(PlatformTest, PreferencesLastOnceSavedAndSurviveADamagedFile) {
  Preferences::Current().Set("done", R"({"data":["4"]})");
  EXPECT_EQ(Preferences().Get("done"), std::nullopt);
  ASSERT_TRUE(Preferences::Current().Save());
  EXPECT_EQ(Preferences().Get("done"), R"({"data":["4"]})");

  WriteFileAtomically(dataFolder.path / "preferences.json", R"({"done": 4)");
  EXPECT_EQ(Preferences().Get("done"), std::nullopt);
  EXPECT_THAT(log.TakeProblems(), testing::SizeIs(1));
}

TEST_F(PlatformTest, ADamagedPreferencesFileIsKeptAsideRatherThanOverwritten) {
  namespace fs = std::filesystem;
  const fs::path file = dataFolder.path / "preferences.json";
  // Reading must not wait for content either: opening a pipe that has no writer blocks, and the
  // last case would hang.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"cut off", [&] { WriteFileAtomically(file, R"({"done": 4)"); }},
      {"of another shape", [&] { WriteFileAtomically(file, "[7]"); }},
      {"a folder", [&] { fs::create_directories(file / "inside"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
  };
  for (int number = 1; const auto& [damage, make] : damages) {
    // Takes away what the round before saved, so that each damage is made afresh; the files kept
    // aside stay, which is why their numbers climb from 1 to 4.
    fs::remove(file);
    make();
    Preferences preferences;
    const std::string keptAs = fmt::format("preferences.json.unreadable-{}", number++);
    EXPECT_EQ(preferences.TakeNameOfUnreadableFile(), keptAs) << damage;
    EXPECT_EQ(preferences.TakeNameOfUnreadableFile(), std::nullopt) << "told once: " << damage;
    preferences.Set("done", damage);
    EXPECT_TRUE(preferences.Save()) << damage;
    EXPECT_EQ(Preferences().Get("done"), std::string(damage)) << damage;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dataFolder.path / keptAs))) << damage;
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr(keptAs))) << damage;
  }
  EXPECT_EQ(ReadWholeFile(dataFolder.path / "preferences.json.unreadable-1"), R"({"done": 4)");
}

TEST_F(PlatformTest, PreferencesAreWrittenOnlyWhereTheGamesRecordOfItsDataFolderSaysTheyMayBe) {
  std::vector<std::string> asked;
  bool may = false;
  Platform::Current().claimFileForWriting = [&](std::string_view file, const std::function<void()>& readAgain) {
    asked.emplace_back(file);
    // readAgain is called before the answer, so anything it reads is in place when Save writes.
    if (may) readAgain();
    return may;
  };
  Preferences mine;
  mine.Set("mine", "1");
  EXPECT_FALSE(mine.Save());
  EXPECT_FALSE(std::filesystem::exists(dataFolder.path / Preferences::kFileName));
  may = true;
  EXPECT_TRUE(mine.Save());
  EXPECT_EQ(Preferences().Get("mine"), "1");
  EXPECT_THAT(asked, testing::ElementsAre("preferences.json", "preferences.json"));
  log.TakeProblems();
}

TEST_F(PlatformTest, PreferencesSavedUnderALockTakenSinceTheyWereReadKeepWhatAnotherGameStoredMeanwhile) {
  std::optional<std::uint64_t> taken = 0;
  Platform::Current().claimDataDirectory = [&] { return taken; };
  Preferences mine;
  mine.Set("mine", "1");
  ASSERT_TRUE(mine.Save());

  Preferences theirs;
  theirs.Set("theirs", "2");
  theirs.Set("mine", "0");
  ASSERT_TRUE(theirs.Save());
  taken = std::nullopt;
  mine.Set("later", "3");
  EXPECT_FALSE(mine.Save()) << "written where another game holds the folder";
  EXPECT_EQ(Preferences().Get("later"), std::nullopt);
  // A number other than the 0 of the first save means a lock taken anew, so Save first reads the
  // file: theirs comes from there, while mine stays 1 over the stored 0 and later, kept since the
  // refused save, is written too.
  taken = 1;
  ASSERT_TRUE(mine.Save());
  const Preferences stored;
  EXPECT_EQ(stored.Get("theirs"), "2");
  EXPECT_EQ(stored.Get("mine"), "1");
  EXPECT_EQ(stored.Get("later"), "3");
  EXPECT_THAT(log.TakeProblems(), testing::SizeIs(1));
}

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> shown;
  Platform::Current().browser = [&](const std::string& address) { shown.push_back(address); };
  // The first two are reported instead of shown.
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org"}) {
    Platform::Current().OpenWebAddress(address);
  }
  EXPECT_THAT(shown, testing::ElementsAre("https://example.org"));
  EXPECT_THAT(log.TakeProblems(), testing::SizeIs(2));
}

}  // namespace
}  // namespace engine
